// SPDX-License-Identifier: MIT
// Shared test helpers: an in-memory platform, screen read-back, and running
// the real executable in a temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console/script_keyboard.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "support/captured_lines.h"
#include "support/fixed_clock.h"
#include "support/fixed_memory.h"
#include "support/memory_files.h"

namespace logtaly::testing {

// Every service in memory: a fixed clock (12-25-1995 13:45:07 unless set),
// 500000 bytes of free memory, scripted keys, an in-memory file system and
// standard error as a list of lines.
struct TestPlatform {
  Screen screen;
  ScriptKeyboard keyboard;
  FixedClock clock{DateTime{1995, 12, 25, 13, 45, 7}};
  FixedMemory memory{500000};
  MemoryFileSystem files;
  CapturedLines errors;
  Platform platform{screen, keyboard, clock, memory, files, errors};
};

// The 80 bytes of a screen row with trailing blanks removed.
std::string trimmedRow(const Screen& screen, int row);

// The text of `length` cells from (row, column).
std::string textAt(const Screen& screen, int row, int column, int length);

// The bytes of the file at `path`; empty when it cannot be read.
std::string readFile(const std::string& path);

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
};

struct RunResult {
  int status = -1;
  std::string output;  // what the program printed on standard output
  std::string errors;  // and on standard error
};

// The rows a run printed: its standard output cut at each LF (on standard
// output that is no terminal the status screen comes one row a line); a last
// piece without LF is a row too.
std::vector<std::string> outputRows(const std::string& output);

// Runs the logtaly executable in `directory` with `arguments`, standard input
// fed from `input` and standard output and error captured (so not a
// terminal).
RunResult runLogtaly(const std::string& directory, const std::vector<std::string>& arguments,
                     const std::string& input = {});

// Whether `line` is the error line of `code` in `step`, "Error  <code>  occurred
// in line  <step>  on MM-DD-YYYY at HH:MM:SS!!", at any date and time (for
// runs of the executable, which read the machine's clock).
::testing::AssertionResult isErrorLine(const std::string& line, int code, int step);

}  // namespace logtaly::testing
