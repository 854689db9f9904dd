/*
 * Turns one row of the store's table into a typed value, or into a refusal that says what is wrong
 * with it. readStoredRow() checks the type column first and then hands the row to the reader for
 * that type, which looks only at its own value column. The statement must be standing on a row;
 * nothing here steps or finalizes it.
 */
#include "engine/store/sqlite_row.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/store/sqlite_calls.h"

namespace engine {

namespace {

// Positions in the caller's SELECT, counted from 0; column 0 is not read here, and a query with
// another column order would be misread.
enum Column { kType = 1, kInt = 2, kReal = 3, kText = 4 };

const char* columnKind(int sqliteType) {
  switch (sqliteType) {
    case SQLITE_INTEGER:
      return "a whole number";
    case SQLITE_FLOAT:
      return "a fraction";
    case SQLITE_TEXT:
      return "a text";
    case SQLITE_BLOB:
      return "raw bytes";
    // The storage class left over is NULL.
    default:
      return "nothing";
  }
}

RowReading readInt(sqlite3_stmt* row) {
  int kind = sqlite3_column_type(row, kInt);
  if (kind != SQLITE_INTEGER)
    return RowRefusal{fmt::format("an integer holds {}", columnKind(kind))};
  std::int64_t value = sqlite3_column_int64(row, kInt);
  // Compared while still 64 bits wide: 3000000000 is refused here, where a plain cast to int would
  // change its value.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return RowRefusal{fmt::format("the integer {} is beyond what the game keeps", value)};
  return StoredValue(static_cast<int>(value));
}

RowReading readFloat(sqlite3_stmt* row) {
  int kind = sqlite3_column_type(row, kReal);
  // SQLite keeps a NaN as NULL; it was a NaN when the game wrote it.
  if (kind == SQLITE_NULL) return StoredValue(std::numeric_limits<float>::quiet_NaN());
  // A whole number is accepted too, so a stored 2 reads as 2.0.
  if (kind != SQLITE_FLOAT && kind != SQLITE_INTEGER)
    return RowRefusal{fmt::format("a float holds {}", columnKind(kind))};
  double value = sqlite3_column_double(row, kReal);
  // Infinities round-trip as they were written; a finite number past the float range cannot
  // have come from the game.
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
    return RowRefusal{fmt::format("the number {} is beyond the range of a float", value)};
  return StoredValue(static_cast<float>(value));
}

RowReading readText(sqlite3_stmt* row) {
  int kind = sqlite3_column_type(row, kText);
  if (kind == SQLITE_NULL) return RowRefusal{"a text holds nothing"};
  return StoredValue(sqlite_calls::columnText(row, kText));
}

}  // namespace

RowReading readStoredRow(sqlite3_stmt* row) {
  // The kind is asked for before the value, because SQLite leaves it undefined once a read has
  // converted the column.
  int kind = sqlite3_column_type(row, kType);
  std::int64_t type = sqlite3_column_int64(row, kType);
  // The range check keeps the cast below within the known types. The refusal quotes at most 20
  // bytes of what the column held.
  if (kind != SQLITE_INTEGER || type < 0 || type > static_cast<int>(StoredType::String))
    return RowRefusal{"an unknown type " + sqlite_calls::columnText(row, kType).substr(0, 20)};
  switch (static_cast<StoredType>(type)) {
    case StoredType::Int:
      return readInt(row);
    case StoredType::Float:
      return readFloat(row);
    case StoredType::String:
      return readText(row);
  }
  return RowRefusal{"an unknown type"};
}

}  // namespace engine
