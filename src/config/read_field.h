// SPDX-License-Identifier: MIT
// The field rule of CFG files and RIP templates: reads the next comma- or
// line-delimited field of an open text file.
//
// Blanks before the field are skipped. A field that begins with a double quote
// runs to the next double quote, taken exactly; blanks after the closing quote
// are skipped and a comma or a CR (with the LF after it) is consumed. Any other
// field runs to the next comma or CR (consumed with a following LF) or to the
// end of the file; inside it LF and NUL bytes are dropped, as is a CR that
// directly follows a dropped LF; then blanks, tabs and LFs are trimmed from its
// start and blanks from its end. An empty line gives an empty field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/files.h"

namespace logtaly {

// Fails with error code 62 when the file ends before the first character of a
// field.
std::string readField(InputFile& file);

// How a field ended: at its line's end, at a comma, at the end of the file,
// or, after a closing quote, where another field begins on the same line.
enum class FieldEnd { LineEnd, Comma, FileEnd, BeforeNextField };

// A value of a CFG file that does not stand alone on its line: the line
// holds two values, and every value after it is read from the line above
// its own.
struct CfgLayoutProblem {
  enum class Kind {
    Comma,       // a comma ended the value ("Night Owl BBS, Springfield")
    AfterQuote,  // text followed the value's closing quote ("\"Night Owl\" BBS")
  };
  std::uint64_t line;  // counted from 1
  Kind kind;
};

// The fields of a CFG file, by the same rule, with every LF that has no CR
// before it read as CR LF: a file saved with LF line ends (as every Linux
// editor saves it) reads as its CR LF copy would.
class CfgFields {
 public:
  explicit CfgFields(InputFile& file) : file_(file) {}
  // The next field; fails with error code 62 as readField does.
  std::string next();
  // The first field so far that shared its line with the next one.
  const std::optional<CfgLayoutProblem>& layoutProblem() const { return layoutProblem_; }

 private:
  InputFile& file_;
  bool afterCr_ = false;
  std::uint64_t linesEnded_ = 0;
  std::optional<CfgLayoutProblem> layoutProblem_;
};

}  // namespace logtaly
