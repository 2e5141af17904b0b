// SPDX-License-Identifier: MIT
#include "errors/error_log.h"

#include <gtest/gtest.h>

#include "base/error_codes.h"
#include "support/memory_files.h"

namespace logtaly {
namespace {

TEST(ErrorLog, AppendsOneLineAndKeepsEarlierOnes) {
  MemoryFileSystem files;
  appendToErrorLog(files, "Error  61  occurred in line  49  on 12-25-1995 at 13:45:07!!");
  EXPECT_EQ(files.files[ERROR_LOG_NAME],
            "Error  61  occurred in line  49  on 12-25-1995 at 13:45:07!!\r\n");
  // Text already in the log has to survive: the new line goes after its CR LF and ends with its
  // own.
  files.files[ERROR_LOG_NAME] = "earlier line\r\n";
  appendToErrorLog(files, "second");
  EXPECT_EQ(files.files[ERROR_LOG_NAME], "earlier line\r\nsecond\r\n");
}

TEST(ErrorLog, AnUnwritableLogIsPassedOver) {
  MemoryFileSystem files;
  files.failOpen[ERROR_LOG_NAME] = ERR_PERMISSION_DENIED;
  EXPECT_NO_THROW(appendToErrorLog(files, "line"));
  EXPECT_FALSE(files.exists(ERROR_LOG_NAME));

  // Here nothing is set to refuse the open; the 13 characters of the line exceed the space of 3,
  // so it is the write that fails.
  MemoryFileSystem full;
  full.diskSpace = 3;
  EXPECT_NO_THROW(appendToErrorLog(full, "a longer line"));
}

}  // namespace
}  // namespace logtaly
