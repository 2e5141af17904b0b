// SPDX-License-Identifier: MIT
// The largest bulletin Logtaly writes (32,767 caller rows, about 4 MB) in one
// pass: the page and the art hold every row, and the viewer's memory stays
// what it is for a small bulletin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/view_test_util.h"

namespace logtaly {
namespace {

using testing::TempDir;

constexpr int MOST_CALLS = 32767;

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + part.size())) {
    ++n;
  }
  return n;
}

TEST(LongBulletin, OnePassInFlatMemory) {
  TempDir work;
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  const std::string small = work.read("TODAY.BUL");
  // The example's first caller row, in its place as many times as a run can
  // count calls.
  const std::string rowStart = "@07@\xB3   @0F@14:02 ";
  const std::size_t at = small.find(rowStart);
  ASSERT_NE(at, std::string::npos);
  const std::size_t end = small.find("\r\n", at) + 2;
  std::string big = small.substr(0, at);
  for (int i = 0; i < MOST_CALLS; ++i) big.append(small, at, end - at);
  big += small.substr(end);
  ASSERT_GT(big.size(), 4'000'000u);
  work.write("BIG.BUL", big);

  for (const char* mode : {"--html", "--ans"}) {
    const testing::ViewResult smallRun = testing::runView(work.path(), {mode, "TODAY.BUL"});
    const testing::ViewResult bigRun = testing::runView(work.path(), {mode, "BIG.BUL"});
    ASSERT_EQ(smallRun.status, 0) << mode;
    ASSERT_EQ(bigRun.status, 0) << mode;
    // Every row is there...
    EXPECT_EQ(count(bigRun.output, "SAMPLE USER"),
              count(smallRun.output, "SAMPLE USER") - 1 + static_cast<std::size_t>(MOST_CALLS))
        << mode;
#if !defined(__SANITIZE_ADDRESS__)
    // ...and neither the file nor the output was held: a 4 MB file in, twice
    // that out, a few hundred KiB of buffers more at most. (The address
    // sanitizer keeps freed blocks away from reuse, so its builds grow.)
    EXPECT_LT(bigRun.peakKib - smallRun.peakKib, 1024)
        << mode << ": " << smallRun.peakKib << " KiB for the small one, " << bigRun.peakKib
        << " KiB";
#endif
  }
}

}  // namespace
}  // namespace logtaly
