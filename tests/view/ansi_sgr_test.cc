// SPDX-License-Identifier: MIT
// The ANSI.SYS colour escapes: hand-checked forms, and every change between
// two attributes replayed on a small ANSI.SYS model.
#include "view/ansi_sgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace logtaly {
namespace {

// What ANSI.SYS keeps: the attribute byte, changed by SGR parameters.
struct AnsiSysModel {
  unsigned char attribute = 0x07;
  std::vector<int> parameters;  // every parameter seen, in order

  // Applies `escapes`, which must be nothing but SGR sequences.
  ::testing::AssertionResult apply(const std::string& escapes) {
    std::size_t at = 0;
    while (at < escapes.size()) {
      if (escapes.compare(at, 2, "\x1b[") != 0) {
        return ::testing::AssertionFailure() << "not an escape at " << at;
      }
      at += 2;
      const std::size_t end = escapes.find('m', at);
      if (end == std::string::npos) return ::testing::AssertionFailure() << "no final m";
      std::string text = escapes.substr(at, end - at);
      at = end + 1;
      std::size_t start = 0;
      do {
        const std::size_t semicolon = text.find(';', start);
        const std::string number = text.substr(start, semicolon - start);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
          return ::testing::AssertionFailure() << "bad parameter '" << number << "'";
        }
        const int p = std::stoi(number);
        parameters.push_back(p);
        if (!set(p)) return ::testing::AssertionFailure() << "parameter " << p;
        start = semicolon == std::string::npos ? semicolon : semicolon + 1;
      } while (start != std::string::npos);
    }
    return ::testing::AssertionSuccess();
  }

  bool set(int p) {
    static const int PC_OF_ANSI[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    if (p == 0) {
      attribute = 0x07;
    } else if (p == 1) {
      attribute |= 0x08;
    } else if (p == 5) {
      attribute |= 0x80;
    } else if (p >= 30 && p <= 37) {
      attribute = static_cast<unsigned char>((attribute & 0xF8) | PC_OF_ANSI[p - 30]);
    } else if (p >= 40 && p <= 47) {
      attribute = static_cast<unsigned char>((attribute & 0x8F) | (PC_OF_ANSI[p - 40] << 4));
    } else {
      return false;  // no other form may appear
    }
    return true;
  }
};

TEST(AnsiSgr, HandCheckedChanges) {
  struct Case {
    unsigned char from, to;
    const char* escape;
  };
  for (const Case& c : {
           Case{0x07, 0x07, ""},
           Case{0x07, 0x0F, "\x1b[1m"},     // bright white
           Case{0x07, 0x01, "\x1b[34m"},    // PC blue is ANSI 4
           Case{0x07, 0x04, "\x1b[31m"},    // PC red is ANSI 1
           Case{0x07, 0x06, "\x1b[33m"},    // brown
           Case{0x07, 0x03, "\x1b[36m"},    // cyan
           Case{0x07, 0x0C, "\x1b[1;31m"},  // light red
           Case{0x07, 0x08, "\x1b[1;30m"},  // dark grey
           Case{0x07, 0x17, "\x1b[44m"},    // grey on blue
           Case{0x07, 0x1F, "\x1b[1;44m"},
           Case{0x07, 0xCF, "\x1b[1;5;41m"},  // white on red, top bit
           Case{0x0F, 0x07, "\x1b[0m"},       // bright off needs a reset
           Case{0x0F, 0x09, "\x1b[34m"},      // bright stays
           Case{0x0C, 0x04, "\x1b[0;31m"},
           Case{0xCF, 0x4F, "\x1b[0;1;41m"},  // top bit off needs a reset
           Case{0xCF, 0x0A, "\x1b[0;1;32m"},
           Case{0x4F, 0xCF, "\x1b[5m"},
           Case{0x70, 0x07, "\x1b[37;40m"},
           Case{0x07, 0x70, "\x1b[30;47m"},
           Case{0x0D, 0x05, "\x1b[0;35m"},
           Case{0x05, 0x0D, "\x1b[1m"},
       }) {
    std::string out;
    appendSgrChange(c.from, c.to, out);
    EXPECT_EQ(out, c.escape) << std::hex << int(c.from) << " to " << int(c.to);
  }
}

TEST(AnsiSgr, FromTheResetState) {
  struct Case {
    unsigned char to;
    const char* escape;
  };
  for (const Case& c : {
           Case{0x07, "\x1b[0m"},
           Case{0x0F, "\x1b[0;1m"},
           Case{0x00, "\x1b[0;30m"},
           Case{0x08, "\x1b[0;1;30m"},
           Case{0x1E, "\x1b[0;1;33;44m"},
           Case{0x87, "\x1b[0;5m"},
           Case{0xFF, "\x1b[0;1;5;47m"},
       }) {
    std::string out;
    appendSgrFromReset(c.to, out);
    EXPECT_EQ(out, c.escape) << std::hex << int(c.to);
  }
}

TEST(AnsiSgr, EveryChangeEndsInTheNewAttributeWithNoSurplus) {
  for (int from = 0; from < 256; ++from) {
    for (int to = 0; to < 256; ++to) {
      const auto f = static_cast<unsigned char>(from);
      const auto t = static_cast<unsigned char>(to);
      std::string out;
      appendSgrChange(f, t, out);
      AnsiSysModel model;
      model.attribute = f;
      ASSERT_TRUE(model.apply(out)) << from << " to " << to;
      ASSERT_EQ(model.attribute, t) << from << " to " << to;
      // A reset only where ANSI.SYS has no other way: a bright foreground
      // or the top bit turned off.
      const bool needsReset = ((f & 0x08) && !(t & 0x08)) || ((f & 0x80) && !(t & 0x80));
      const bool reset = !model.parameters.empty() && model.parameters.front() == 0;
      ASSERT_EQ(reset, needsReset) << from << " to " << to;
      if (!needsReset) {
        // One parameter for each part that changes.
        const std::size_t changes = ((f ^ t) & 0x08 ? 1 : 0) + ((f ^ t) & 0x80 ? 1 : 0) +
                                    ((f ^ t) & 0x07 ? 1 : 0) + ((f ^ t) & 0x70 ? 1 : 0);
        ASSERT_EQ(model.parameters.size(), changes) << from << " to " << to;
      }

      std::string fresh;
      appendSgrFromReset(t, fresh);
      AnsiSysModel fromAnything;
      fromAnything.attribute = static_cast<unsigned char>(255 - from);
      ASSERT_TRUE(fromAnything.apply(fresh));
      ASSERT_EQ(fromAnything.attribute, t) << "from reset to " << to;
    }
  }
}

}  // namespace
}  // namespace logtaly
