// SPDX-License-Identifier: MIT
#include "support/test_support.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/process_runs.h"

namespace logtaly::testing {

namespace {

// The undo records of runs made by the tests go to a folder of the tests'
// own, never to the machine's (root's is /var/lib/logtaly); a test that
// looks at records gives its runs a folder of its own.
const bool STATE_FOLDER_SET = [] {
  // The effective user id in the name gives each user's test runs a folder of their own, so one
  // user's runs never meet records that belong to another.
  const std::string folder = (std::filesystem::temp_directory_path() /
                              ("logtaly-test-state-" + std::to_string(::geteuid())))
                                 .string();
  ::unsetenv("STATE_DIRECTORY");
  ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
  // The lambda runs for its effect on the environment: the variables are set while the test
  // program starts up, and the children forked in runLogtaly inherit them through execv.
  return true;
}();

}  // namespace

// Only blanks at the end go; leading blanks stay, so positions in the result still match screen
// columns.
std::string trimmedRow(const Screen& screen, int row) {
  std::string text = screen.rowText(row);
  const auto end = text.find_last_not_of(' ');
  // The position found is an index, so the size is one more: "AB  " gives 1 and keeps 2
  // characters. A row of blanks only has no such position and becomes empty.
  text.resize(end == std::string::npos ? 0 : end + 1);
  return text;
}

// Columns count from 1, so column 1 is offset 0. A length running past the row's end is cut short
// there.
std::string textAt(const Screen& screen, int row, int column, int length) {
  return screen.rowText(row).substr(static_cast<std::size_t>(column - 1),
                                    static_cast<std::size_t>(length));
}

TempDir::TempDir() {
  // mkdtemp writes the chosen name over the six X's, so the pattern has to be a string that can be
  // changed.
  std::string pattern = (std::filesystem::temp_directory_path() / "logtaly-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The overloads taking an error code keep this destructor from throwing. Each entry gets its
  // permissions back before the iterator steps on, so a directory closed by a test can be entered.
  std::error_code ignored;
  // Give back write permission a test may have taken away, then remove.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    ::chmod(it->path().c_str(), 0755);
  }
  std::filesystem::remove_all(path_, ignored);
}

// Binary mode keeps CR LF as given, and the stream closes on return, so a program started next
// finds the bytes in place.
void TempDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string TempDir::read(const std::string& name) const { return readFile(file(name)); }

// stat follows links, so a link to nothing counts as absent, while a directory counts as present.
bool TempDir::exists(const std::string& name) const {
  struct stat info {};
  return ::stat(file(name).c_str(), &info) == 0;
}

// Only the LF is dropped: "a\n\nb" gives three rows, the middle one empty, and a CR would stay in
// its row.
std::vector<std::string> outputRows(const std::string& output) {
  std::vector<std::string> rows;
  std::istringstream in(output);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

RunResult runLogtaly(const std::string& directory, const std::vector<std::string>& arguments,
                     const std::string& input) {
  const std::string inputPath = directory + "/.stdin";
  const std::string outputPath = directory + "/.stdout";
  const std::string errorsPath = directory + "/.stderr";
  {
    // The inner block closes the stream, so the input is on disk before the child opens it.
    std::ofstream in(inputPath, std::ios::binary | std::ios::trunc);
    in << input;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    // No signal held: the program is started as a shell would start it.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // The paths below are opened after this change of directory, so `directory` has to be
    // absolute. _exit leaves the parent's copied stdio buffers unflushed.
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    if (std::freopen(inputPath.c_str(), "rb", stdin) == nullptr ||
        std::freopen(outputPath.c_str(), "wb", stdout) == nullptr ||
        std::freopen(errorsPath.c_str(), "wb", stderr) == nullptr) {
      ::_exit(126);
    }
    // execv takes pointers to writable strings and a null at the end; `binary` and `copies` own
    // those strings until the program is replaced.
    std::vector<char*> argv;
    std::string binary = LOGTALY_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copies = arguments;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  // A run that hangs (waiting on a FIFO, say) is killed after half a minute.
  const int status = waitForChild(child, 30);
  RunResult result;
  // -1 can't be mistaken for an exit code, which lies between 0 and 255.
  result.status = status >= 1000 ? -1 : status;
  result.output = readFile(outputPath);
  result.errors = readFile(errorsPath);
  // The capture files go once they are read, so a test finds only its own files and the program's
  // in the directory.
  std::remove(inputPath.c_str());
  std::remove(outputPath.c_str());
  std::remove(errorsPath.c_str());
  return result;
}

::testing::AssertionResult isErrorLine(const std::string& line, int code, int step) {
  const std::string head =
      "Error  " + std::to_string(code) + "  occurred in line  " + std::to_string(step) + "  on ";
  // The bounds check makes a line that is too short fail instead of being read past its end.
  const auto digitsAt = [&line](std::size_t at, std::size_t count) {
    for (std::size_t i = at; i < at + count; ++i) {
      if (i >= line.size() || line[i] < '0' || line[i] > '9') return false;
    }
    return true;
  };
  // After the head come 10 characters of date, 4 of " at ", 8 of time and 2 of "!!", which makes
  // the 24 checked below and puts the time at d + 14.
  const std::size_t d = head.size();
  // The order matters: compare throws when its start lies past the end, and the digits checked
  // first prove that the line reaches that far. Only the shape is tested, so month 99 would pass.
  const bool date = digitsAt(d, 2) && line.compare(d + 2, 1, "-") == 0 && digitsAt(d + 3, 2) &&
                    line.compare(d + 5, 1, "-") == 0 && digitsAt(d + 6, 4);
  const std::size_t t = d + 14;
  const bool time = digitsAt(t, 2) && line.compare(t + 2, 1, ":") == 0 && digitsAt(t + 3, 2) &&
                    line.compare(t + 5, 1, ":") == 0 && digitsAt(t + 6, 2);
  if (line.rfind(head, 0) != 0 || line.size() != head.size() + 24 || !date ||
      line.compare(d + 10, 4, " at ") != 0 || !time ||
      line.compare(line.size() - 2, 2, "!!") != 0) {
    return ::testing::AssertionFailure()
           << "not the error line of code " << code << " in step " << step << ": " << line;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace logtaly::testing
