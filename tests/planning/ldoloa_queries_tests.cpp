#include "planejamentotest.h"
