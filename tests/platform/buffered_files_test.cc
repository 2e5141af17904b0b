// SPDX-License-Identifier: MIT
// The line bound of buffered input: a line of more than LINE_BOUND bytes
// before its LF is kept as its first KEPT_START and last KEPT_END bytes, whichever way it is
// read and wherever the buffer's edges fall; shorter lines come whole. A
// reader of lines learns where a line was cut and how much was left out.
#include "platform/buffered_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

// The largest array this test program allocated: the read buffer is one.
namespace {
std::atomic<std::size_t> g_largestArray{0};
}  // namespace

void* operator new[](std::size_t size) {
  std::size_t seen = g_largestArray.load();
  while (size > seen && !g_largestArray.compare_exchange_weak(seen, size)) {
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace logtaly {
namespace {

constexpr std::size_t BOUND = BufferedInputFile::LINE_BOUND;

// Hands out `data` in reads of at most `step` bytes.
class ChoppedSource : public ByteSource {
 public:
  ChoppedSource(const std::string& data, std::size_t step) : data_(data), step_(step) {}
  std::size_t read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min({size, step_, data_.size() - at_});
    std::memcpy(buffer, data_.data() + at_, n);
    at_ += n;
    return n;
  }

 private:
  const std::string& data_;
  std::size_t step_;
  std::size_t at_ = 0;
};

// A line whose every stretch differs, so a cut in the wrong place shows.
std::string lineOf(std::size_t length, char salt) {
  std::string line(length, ' ');
  for (std::size_t i = 0; i < length; ++i) {
    line[i] = static_cast<char>('A' + (i * 7 + i / 4093 + static_cast<std::size_t>(salt)) % 26);
  }
  return line;
}

std::string cutAsBound(const std::string& line) {
  if (line.size() <= BOUND) return line;
  return line.substr(0, BufferedInputFile::KEPT_START) +
         line.substr(line.size() - BufferedInputFile::KEPT_END);
}

std::vector<std::string> byReadLine(InputFile& file) {
  std::vector<std::string> lines;
  std::span<char> line;
  while (file.readLine(line)) lines.emplace_back(line.data(), line.size());
  return lines;
}

// Where readLine() says each line was cut: "" for a line read whole, else
// "at AT, N left out".
std::vector<std::string> cutsByReadLine(InputFile& file) {
  std::vector<std::string> cuts;
  std::span<char> line;
  while (file.readLine(line)) {
    const InputFile::LineCut cut = file.lastLineCut();
    cuts.push_back(cut.leftOut == 0 ? ""
                                    : "at " + std::to_string(cut.at) + ", " +
                                          std::to_string(cut.leftOut) + " left out");
  }
  return cuts;
}

// The batched reading of the date search: whole lines from the unread bytes,
// more read when a line's end is not there yet.
std::vector<std::string> byBlocks(InputFile& file) {
  std::vector<std::string> lines;
  for (;;) {
    const std::span<char> bytes = file.unreadBytes();
    if (bytes.empty()) break;
    const auto* lf = static_cast<const char*>(std::memchr(bytes.data(), '\n', bytes.size()));
    if (lf == nullptr) {
      if (file.readMore()) continue;
      const std::span<char> last = file.unreadBytes();
      lines.emplace_back(last.data(), last.size());
      file.take(last.size());
      break;
    }
    std::size_t length = static_cast<std::size_t>(lf - bytes.data());
    const std::size_t next = length + 1;
    if (length > 0 && bytes[length - 1] == '\r') --length;
    lines.emplace_back(bytes.data(), length);
    file.take(next);
  }
  return lines;
}

TEST(LineBound, LongLinesAreCutTheSameWayWhateverTheBuffer) {
  const std::string shortLine = "10:01 A CALLER [1] - TOWN at 2400 baud 12/25/95";
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* lineEnd;
    bool lastEnded;
  };
  const std::vector<Case> cases = {
      {"at the bound", {lineOf(BOUND, 1), shortLine}, "\r\n", true},
      {"one past", {shortLine, lineOf(BOUND + 1, 2), shortLine}, "\r\n", true},
      {"CR at the bound", {lineOf(BOUND - 1, 3) + "\r", shortLine}, "\n", true},
      {"far past, bare LF",
       {lineOf(3 * BOUND + 17, 4), shortLine, lineOf(BOUND + 5000, 5)},
       "\n",
       true},
      {"last line without an end", {shortLine, lineOf(2 * BOUND + 3, 6)}, "\r\n", false},
      {"two long ones together", {lineOf(BOUND + 1, 7), lineOf(BOUND + 2, 8)}, "\n", true},
  };
  for (const Case& c : cases) {
    std::string data;
    std::vector<std::string> expected;
    std::vector<std::string> expectedCuts;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      data += c.lines[i];
      if (i + 1 < c.lines.size() || c.lastEnded) data += c.lineEnd;
      // The bound counts the bytes before the LF, a CR included; the CR just
      // before the LF is then dropped as usual.
      const bool ended = i + 1 < c.lines.size() || c.lastEnded;
      const std::string beforeLf = c.lines[i] + (ended && c.lineEnd[0] == '\r' ? "\r" : "");
      std::string seen = cutAsBound(beforeLf);
      if (ended && !seen.empty() && seen.back() == '\r') seen.pop_back();
      expected.push_back(seen);
      expectedCuts.push_back(beforeLf.size() <= BOUND
                                 ? ""
                                 : "at " + std::to_string(BufferedInputFile::KEPT_START) + ", " +
                                       std::to_string(beforeLf.size() - BOUND) + " left out");
    }
    for (std::size_t bufferSize :
         {std::size_t{256}, std::size_t{4093}, BufferedInputFile::BUFFER_SIZE}) {
      for (std::size_t step : {std::size_t{1000}, std::size_t{65537}, std::size_t{1} << 30}) {
        SCOPED_TRACE(std::string(c.what) + ", buffer " + std::to_string(bufferSize) +
                     ", reads of " + std::to_string(step));
        BufferedInputFile byLine(std::make_unique<ChoppedSource>(data, step), bufferSize);
        EXPECT_EQ(byReadLine(byLine), expected);
        BufferedInputFile byBlock(std::make_unique<ChoppedSource>(data, step), bufferSize);
        EXPECT_EQ(byBlocks(byBlock), expected);
        // A reader of lines is told where each was cut, so it can say so.
        BufferedInputFile cuts(std::make_unique<ChoppedSource>(data, step), bufferSize);
        EXPECT_EQ(cutsByReadLine(cuts), expectedCuts);
      }
    }
  }
}

// A line far over the bound: the buffer never grows far past the bound.
class EndlessLine : public ByteSource {
 public:
  explicit EndlessLine(std::size_t length) : left_(length) {}
  std::size_t read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min(size, left_);
    std::memset(buffer, 'x', n);
    left_ -= n;
    if (n == 0 && !ended_) {
      ended_ = true;
      buffer[0] = '\n';
      return 1;
    }
    return n;
  }

 private:
  std::size_t left_;
  bool ended_ = false;
};

TEST(LineBound, AnEndlessLineIsNeverHeldWhole) {
  g_largestArray = 0;
  BufferedInputFile file(std::make_unique<EndlessLine>(std::size_t{256} << 20));
  std::span<char> line;
  ASSERT_TRUE(file.readLine(line));
  EXPECT_EQ(line.size(), BOUND);
  EXPECT_FALSE(file.readLine(line));
  EXPECT_GE(g_largestArray.load(), BufferedInputFile::BUFFER_SIZE);
  EXPECT_LE(g_largestArray.load(), 4 * BOUND);
}

}  // namespace
}  // namespace logtaly
