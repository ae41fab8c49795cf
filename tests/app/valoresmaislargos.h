#pragma once

// The demo's stored values at the widest their columns hold, as the schema gives each column's
// width: names and texts of words to the last character, codes of every digit, amounts of every
// integer digit. What the screens show of them is what a user's database can hold.

namespace db {
class Connection;
}

void PoeValoresMaisLargos(db::Connection &conexao);
