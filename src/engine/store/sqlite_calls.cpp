/*
 * Wraps the SQLite calls where error codes, ownership or waiting need care. runStatement()
 * prepares, steps and finalizes one statement; runPatiently() repeats it while the answer is busy,
 * and waitForAnotherTry() paces the tries and ends them at the deadline. The last two functions
 * need no connection: one reads a file's first bytes, the other builds an address.
 */
#include "engine/store/sqlite_calls.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

namespace engine::sqlite_calls {

bool isCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool isBusy(int code) {
  // Extended codes carry the primary one in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
  // 0xff is 5, SQLITE_BUSY.
  int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool isReadOnly(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

std::string columnText(sqlite3_stmt* row, int column) {
  // Text before bytes: asking for the text is what fixes the size that bytes reports.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  int size = sqlite3_column_bytes(row, column);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

bool bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLite takes the length as an int, which a longer text would overflow.
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return false;
  // SQLITE_STATIC is safe: the caller's string outlives the step that uses it.
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                           SQLITE_STATIC) == SQLITE_OK;
}

int runStatement(sqlite3* db, const char* sql, std::string* first) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Statement statement(raw);
  if (rc != SQLITE_OK) return rc;
  bool firstRow = true;
  // Steps on past the first row so that the statement runs to its end. Without any row, the
  // caller's string is left untouched.
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    if (first && firstRow) *first = columnText(raw, 0);
    firstRow = false;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int runPatiently(sqlite3* db, const char* sql, std::chrono::steady_clock::time_point deadline,
                 std::string* first) {
  // The first try comes before any look at the deadline, so the statement runs once even when that
  // has passed.
  int rc = runStatement(db, sql, first);
  while (isBusy(rc) && waitForAnotherTry(deadline))
    rc = runStatement(db, sql, first);
  return rc;
}

bool waitForAnotherTry(std::chrono::steady_clock::time_point deadline) {
  if (std::chrono::steady_clock::now() >= deadline) return false;
  // Varying waits, so two copies that collided once do not collide again in step.
  thread_local std::minstd_rand jitter(std::random_device{}());
  // Sleeps 5 to 24 ms. The deadline is checked only before the sleep, so the last try may start a
  // little after it.
  std::this_thread::sleep_for(std::chrono::milliseconds(5 + jitter() % 20));
  return true;
}

bool lacksDatabaseHeader(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;  // absent or unreadable: SQLite will say which
  char head[16] = {};
  in.read(head, sizeof head);
  std::streamsize got = in.gcount();
  if (got == 0) return false;  // an empty file is a new database
  // The literal is 15 characters plus its closing zero, exactly the 16 bytes of the header. A file
  // of 1 to 15 bytes is too short to have one.
  return got < static_cast<std::streamsize>(sizeof head) ||
         std::memcmp(head, "SQLite format 3", sizeof head) != 0;
}

std::string fileUri(const std::filesystem::path& file, const std::string& query) {
  std::string out = "file:";
  for (unsigned char c : file.string()) {
    // strchr also finds the closing zero of its list, hence the test for c != 0. As an example,
    // "a?b#c%d" becomes "a%3Fb%23c%25d".
    bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                 (c != 0 && std::strchr("/-._~", c) != nullptr);
    if (plain) {
      out += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      out += escaped;
    }
  }
  return out + "?" + query;
}

}  // namespace engine::sqlite_calls
