// Reads one row of the store's table into a value of the type the row names. The game wrote
// every row it finds as a 32-bit integer, a float or a text, but the file may have passed
// through other hands (an editor, a backup tool, another program): a value the game could never
// have written is refused rather than bent into shape, since a guessed conversion would hand
// the game a number nobody wrote.
#pragma once

#include <sqlite3.h>

#include <string>
#include <variant>

#include "engine/store/memory_store.h"

namespace engine {

// Why a row is not taken: a value of a type the game does not know, or one that does not fit.
struct RowRefusal {
  std::string why;
};

using RowReading = std::variant<StoredValue, RowRefusal>;

// ROW holds key, type, int_value, real_value, text_value, in that order.
RowReading readStoredRow(sqlite3_stmt* row);

}  // namespace engine
