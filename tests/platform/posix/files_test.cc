// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/error_codes.h"
#include "platform/buffered_files.h"
#include "platform/posix/posix_files.h"
#include "support/failure_of.h"
#include "support/memory_files.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::failureCode;
using testing::TempDir;

// Reads until readLine returns false. The span is only a view that each call sets anew, so every
// line is copied into a string of its own, and the result stays valid after the file object is
// gone.
std::vector<std::string> linesOf(InputFile& file) {
  std::vector<std::string> lines;
  std::span<char> line;
  while (file.readLine(line)) lines.emplace_back(line.data(), line.size());
  return lines;
}

TEST(LineReading, CrLfAndBareLfEndLinesLoneCrStays) {
  MemoryFileSystem fs;
  // A line end is LF with one CR before it taken off. The CR in "three\rstill" has no LF after it
  // and is text, the CR LF standing alone gives an empty line, and "last" counts although nothing
  // ends it.
  fs.files["L"] = "one\r\ntwo\nthree\rstill\r\n\r\nlast";
  auto file = fs.openForReading("L");
  EXPECT_EQ(linesOf(*file), (std::vector<std::string>{"one", "two", "three\rstill", "", "last"}));
  EXPECT_TRUE(file->atEnd());
}

TEST(LineReading, EmptyFileHasNoLinesAndTrailingLineEndAddsNone) {
  MemoryFileSystem fs;
  fs.files["E"] = "";
  fs.files["T"] = "a\r\n";
  EXPECT_TRUE(linesOf(*fs.openForReading("E")).empty());
  // The line end closes "a" and does not open an empty second line. The temporary file object
  // lives until the whole expression is done.
  EXPECT_EQ(linesOf(*fs.openForReading("T")), std::vector<std::string>{"a"});
}

TEST(LineReading, LinesLongerThanTheBufferComeWhole) {
  MemoryFileSystem fs;
  // With the two bytes of "a\n" in front, the CR is at offset LINE_BOUND - 1 and its LF at offset
  // LINE_BOUND, so the line end itself straddles that bound.
  const std::string longLine(BufferedInputFile::LINE_BOUND - 3, 'x');
  fs.files["L"] = "a\n" + longLine + "\r\nb";
  EXPECT_EQ(linesOf(*fs.openForReading("L")), (std::vector<std::string>{"a", longLine, "b"}));
}

TEST(PosixFiles, ReadsAndWritesBytesAsTheyAre) {
  TempDir dir;
  PosixFileSystem fs;
  auto out = fs.openForWriting(dir.file("OUT.TXT"));
  // Bytes above 0x7F must arrive unchanged, with no conversion to another encoding; writeLine adds
  // only the CR LF.
  out->writeLine("\xB3\xCD caf\x82");
  out->close();
  EXPECT_EQ(dir.read("OUT.TXT"), "\xB3\xCD caf\x82\r\n");
}

TEST(PosixFiles, ReplacementKeepsOldFileUntilClosedAndOnAbandon) {
  TempDir dir;
  dir.write("BUL.TXT", "old bulletin\r\n");
  PosixFileSystem fs;
  {
    auto out = fs.openForWriting(dir.file("BUL.TXT"));
    out->writeLine("half a new one");
    // Flushing pushes the bytes out but does not commit them: only close may change what the name
    // shows.
    out->flush();
    EXPECT_EQ(dir.read("BUL.TXT"), "old bulletin\r\n");
    out->abandon();
  }
  EXPECT_EQ(dir.read("BUL.TXT"), "old bulletin\r\n");
  {
    auto out = fs.openForWriting(dir.file("BUL.TXT"));
    out->writeLine("new");
  }  // destroyed without close: given up
  EXPECT_EQ(dir.read("BUL.TXT"), "old bulletin\r\n");
  auto out = fs.openForWriting(dir.file("BUL.TXT"));
  out->writeLine("new");
  out->close();
  EXPECT_EQ(dir.read("BUL.TXT"), "new\r\n");
  // No temporary file is left behind.
  int entries = 0;
  // Counting every entry catches leftovers of the two writes given up as well as of the one
  // completed.
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(PosixFiles, AbandonedAppendIsCutBackAndNewFileRemoved) {
  TempDir dir;
  dir.write("LOG.TXT", "first\r\n");
  PosixFileSystem fs;
  auto out = fs.openForAppending(dir.file("LOG.TXT"));
  // The length starts at what the file already holds: five letters and CR LF make 7.
  EXPECT_EQ(out->length(), 7u);
  out->writeLine("second");
  out->flush();
  out->abandon();
  EXPECT_EQ(dir.read("LOG.TXT"), "first\r\n");

  // This file did not exist before, so giving up has to leave no file at all, not an empty one.
  auto created = fs.openForAppending(dir.file("NEW.TXT"));
  created->writeLine("x");
  created->flush();
  created->abandon();
  EXPECT_FALSE(dir.exists("NEW.TXT"));

  auto kept = fs.openForAppending(dir.file("LOG.TXT"));
  kept->writeLine("second");
  kept->close();
  EXPECT_EQ(dir.read("LOG.TXT"), "first\r\nsecond\r\n");
}

TEST(PosixFiles, OsErrorsMapToErrorCodes) {
  TempDir dir;
  dir.write("RO.TXT", "keep\r\n");
  ::chmod(dir.file("RO.TXT").c_str(), 0444);
  ::mkdir(dir.file("SUB").c_str(), 0755);
  PosixFileSystem fs;
  // A missing last name and a missing directory on the way to it have different codes.
  EXPECT_EQ(failureCode([&] { fs.openForReading(dir.file("NONE.TXT")); }), ERR_FILE_NOT_FOUND);
  EXPECT_EQ(failureCode([&] { fs.openForReading(dir.file("NODIR/X.TXT")); }), ERR_PATH_NOT_FOUND);
  EXPECT_EQ(failureCode([&] { fs.openForWriting(dir.file("NODIR/X.TXT")); }), ERR_PATH_NOT_FOUND);
  EXPECT_EQ(failureCode([&] { fs.openForReading(dir.file("SUB")); }), ERR_PATH_FILE_ACCESS);
  EXPECT_EQ(failureCode([&] { fs.openForWriting(dir.file("SUB")); }), ERR_PATH_FILE_ACCESS);
  EXPECT_EQ(failureCode([&] { fs.openForWriting(dir.file("RO.TXT")); }), ERR_PERMISSION_DENIED);
  EXPECT_EQ(failureCode([&] { fs.openForAppending(dir.file("RO.TXT")); }), ERR_PERMISSION_DENIED);
  EXPECT_EQ(failureCode([&] { fs.openForReading(""); }), ERR_BAD_FILE_NAME);
  // The refused opens for writing and appending must not have truncated or changed the file.
  EXPECT_EQ(dir.read("RO.TXT"), "keep\r\n");
}

TEST(PosixFiles, DiskFullOnDeviceIsCodeSixtyOne) {
  PosixFileSystem fs;
  // On Linux every write to /dev/full fails with ENOSPC. The writeLine stands outside failureCode,
  // so the test also relies on the line being held until flush.
  auto out = fs.openForWriting("/dev/full");
  out->writeLine("x");
  EXPECT_EQ(failureCode([&] { out->flush(); }), ERR_DISK_FULL);
}

TEST(PosixFiles, NamesResolveIgnoringCaseWhenNotFoundAsWritten) {
  TempDir dir;
  ::mkdir(dir.file("bbs").c_str(), 0755);
  dir.write("bbs/activity.log", "line\r\n");
  PosixFileSystem fs;
  auto in = fs.openForReading(dir.path() + "/BBS/ACTIVITY.LOG");
  EXPECT_EQ(linesOf(*in), std::vector<std::string>{"line"});
  // Backslashes separate names as slashes do, and both kinds may be mixed in one path.
  auto in2 = fs.openForReading(dir.path() + "\\BBS\\Activity.Log");
  EXPECT_EQ(linesOf(*in2), std::vector<std::string>{"line"});
  // A new file keeps the name given, in the directory found.
  auto out = fs.openForWriting(dir.path() + "/BBS/TODAY.BUL");
  // Closing without having written a line still creates the file.
  out->close();
  EXPECT_TRUE(dir.exists("bbs/TODAY.BUL"));
  // Deleting goes through the same lookup, so neither part needs the spelling on disk.
  fs.deleteFile(dir.path() + "/Bbs/today.bul");
  EXPECT_FALSE(dir.exists("bbs/TODAY.BUL"));
}

}  // namespace
}  // namespace logtaly
