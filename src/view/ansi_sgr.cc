// SPDX-License-Identifier: MIT
#include "view/ansi_sgr.h"

#include "view/pc_colours.h"

namespace logtaly {

namespace {

constexpr unsigned char RESET_ATTRIBUTE = 0x07;

bool brightOf(unsigned char attribute) { return foregroundOf(attribute) >= 8; }

// The parameters that take a renderer from `from` to `to`, which needs no
// reset: ";1" ";5" ";3x" ";4x", each only when it changes something.
void appendChanges(unsigned char from, unsigned char to, std::string& out) {
  if (brightOf(to) && !brightOf(from)) out += ";1";
  if (topBitOf(to) && !topBitOf(from)) out += ";5";
  if ((foregroundOf(to) & 7) != (foregroundOf(from) & 7)) {
    out += ";3";
    out += static_cast<char>('0' + ANSI_OF_PC[foregroundOf(to) & 7]);
  }
  if ((backgroundOf(to) & 7) != (backgroundOf(from) & 7)) {
    out += ";4";
    out += static_cast<char>('0' + ANSI_OF_PC[backgroundOf(to) & 7]);
  }
}

}  // namespace

void appendSgrFromReset(unsigned char to, std::string& out) {
  out += "\x1b[0";
  appendChanges(RESET_ATTRIBUTE, to, out);
  out += 'm';
}

void appendSgrChange(unsigned char from, unsigned char to, std::string& out) {
  if (from == to) return;
  if ((brightOf(from) && !brightOf(to)) || (topBitOf(from) && !topBitOf(to))) {
    appendSgrFromReset(to, out);
    return;
  }
  out += "\x1b[";
  const std::size_t first = out.size();
  appendChanges(from, to, out);
  out.erase(first, 1);  // the ";" before the first parameter
  out += 'm';
}

}  // namespace logtaly
