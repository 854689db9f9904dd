/*
 * Copies text in one pass, keeping printable ASCII and whole well-formed UTF-8 sequences and
 * escaping the other bytes one at a time. The sequence check decides how far each step advances,
 * so a broken sequence never hides the bytes after it.
 */
#include "engine/log/printable.h"

#include <cstdio>

namespace engine {

namespace {

// The length of the well-formed UTF-8 sequence at the start of TEXT, or 0 when there is none:
// no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t utf8Length(std::string_view text) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  auto follows = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
  // Needs at least one byte; the loop in printable calls this only at a valid position.
  unsigned char lead = byte(0);
  // Leads 0xC0 and 0xC1 could only start overlong forms, and 0x80 to 0xBF are continuation bytes,
  // so both end at the final 0.
  if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!follows(1) || !follows(2)) return 0;
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;  // overlong
    if (lead == 0xED && byte(1) > 0x9F) return 0;  // a surrogate
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!follows(1) || !follows(2) || !follows(3)) return 0;
    if (lead == 0xF0 && byte(1) < 0x90) return 0;  // overlong
    if (lead == 0xF4 && byte(1) > 0x8F) return 0;  // past U+10FFFF
    return 4;
  }
  return 0;
}

void appendEscaped(std::string& out, unsigned char c) {
  switch (c) {
    case '\t':
      out += "\\t";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\\':
      out += "\\\\";
      return;
  }
  // Room for the backslash, the x, two hex digits and the terminator; 0x1b becomes \x1b.
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
  out += escaped;
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
      ++i;
    } else if (std::size_t n = c >= 0x80 ? utf8Length(text.substr(i)) : 0; n > 0) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      // Only one byte is consumed, so the scan resumes right after it: the bytes E2 82 41 come out
      // as \xe2\x82A.
      appendEscaped(out, c);
      ++i;
    }
  }
  return out;
}

}  // namespace engine
