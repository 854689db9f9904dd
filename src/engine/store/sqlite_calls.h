// Small helpers around SQLite's C interface for the store: owned statements, running a statement
// to its end, waiting out another copy of the game that holds the file, and the checks made on
// a file before SQLite is let near it. Only the store's own sources include this header.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace engine::sqlite_calls {

struct Finalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// How long one statement waits for a lock through SQLite's own busy handler. SQLite gives up at
// once, without calling it, when two copies of the game would otherwise wait on each other (both
// reading a fresh file, both wanting to set its journal mode), so opening the store also retries
// whole statements itself, until the opener's patience runs out.
constexpr int kBusyTimeoutMs = 2000;

bool isCorruption(int code);
// Another connection holds the lock that the statement needs.
bool isBusy(int code);
// A file the connection may read but not write.
bool isReadOnly(int code);

std::string columnText(sqlite3_stmt* row, int column);
bool bindText(sqlite3_stmt* statement, int index, const std::string& text);

// Runs a statement without parameters to its end; FIRST gets column 0 of its first row.
int runStatement(sqlite3* db, const char* sql, std::string* first = nullptr);
// runStatement, tried again while the file is busy, until DEADLINE.
int runPatiently(sqlite3* db, const char* sql, std::chrono::steady_clock::time_point deadline,
                 std::string* first = nullptr);
// Waits a short, varying while before a busy statement is tried again; false once past DEADLINE.
bool waitForAnotherTry(std::chrono::steady_clock::time_point deadline);

// Handed a file that is no database at all, SQLite still opens its WAL and index beside it and
// deletes them when it closes. Looking at the header first leaves them for moving aside intact.
bool lacksDatabaseHeader(const std::filesystem::path& file);

// A "file:" address for FILE with the given query, every byte that means something in an
// address escaped, so a folder named "a?b#c%d" is still that folder.
std::string fileUri(const std::filesystem::path& file, const std::string& query);

}  // namespace engine::sqlite_calls
