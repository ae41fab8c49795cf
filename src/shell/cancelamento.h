// The cancel button of a long run: its request is asked about once ("Cancelar?"), wherever the run first
// tests it; "Não" withdraws it and the run goes on.
#pragma once

// `tag` is the run's request (1 pressed); `confirmado` keeps the answer for the run's later tests and
// starts false with each run. True once the user confirmed (or the program is being ended); "Não" sets
// `tag` back to 0.
bool CancelamentoConfirmado(int &tag, bool &confirmado);
