// SPDX-License-Identifier: MIT
#include "support/memory_files.h"

#include <algorithm>
#include <cstring>

#include "base/error_codes.h"
#include "base/failure.h"
#include "platform/buffered_files.h"

namespace logtaly {

namespace {

// Reads from its own copy of the content, taken at open, so a later write or delete does not
// change what an open reader gets.
class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string data) : data_(std::move(data)) {}
  std::size_t read(char* buffer, std::size_t size) override {
    // `position_` never passes the size, so the subtraction cannot wrap. Ten bytes read four at a
    // time give 4, 4, 2 and then 0.
    const std::size_t n = std::min(size, data_.size() - position_);
    std::memcpy(buffer, data_.data() + position_, n);
    position_ += n;
    return n;
  }

 private:
  std::string data_;
  std::size_t position_ = 0;
};

// How a sink stores what it was given.
enum class SinkMode {
  Replace,  // the bytes become the file on commit
  Append,   // the old content and the bytes become the file on commit
  Log,      // the bytes are added to the file as they come
};

// Collects the bytes and stores them on commit, so a file given up leaves
// the old one as it was (a log keeps what was added).
class StringSink : public ByteSink {
 public:
  StringSink(MemoryFileSystem& fs, std::string path, SinkMode mode)
      : fs_(fs), path_(std::move(path)), mode_(mode) {
    const auto it = fs_.files.find(path_);
    // Append starts from a copy of the old content; commit stores that copy with the new bytes
    // after it.
    if (mode_ == SinkMode::Append && it != fs_.files.end()) pending_ = it->second;
    if (mode_ != SinkMode::Replace) {
      oldLength_ = it == fs_.files.end() ? 0 : it->second.size();
    }
    // A log exists from the moment it is opened, even before a write. `second` is true only if the
    // name was new, which discard needs to know.
    if (mode_ == SinkMode::Log) createdLog_ = fs_.files.try_emplace(path_).second;
  }
  void write(const char* data, std::size_t size) override {
    // A write that does not fit stores none of its bytes and uses up the rest: with 5 bytes free,
    // a write of 8 fails and so does a following write of 1.
    if (size > fs_.diskSpace) {
      fs_.diskSpace = 0;
      fail(ERR_DISK_FULL);
    }
    fs_.diskSpace -= size;
    if (mode_ == SinkMode::Log) {
      fs_.files[path_].append(data, size);
    } else {
      pending_.append(data, size);
    }
  }
  void commit() override {
    const auto injected = fs_.failClose.find(path_);
    // Thrown before the store below, so Replace and Append leave the old file as it was; a log
    // already holds its bytes.
    if (injected != fs_.failClose.end()) fs_.failInjected(path_, injected->second);
    if (mode_ != SinkMode::Log) fs_.files[path_] = pending_;
  }
  // A log this sink created that got no byte goes again, as on the disk.
  void discard() noexcept override {
    // Replace and Append have nothing to undo, as their bytes wait in `pending_` until commit.
    const auto it = fs_.files.find(path_);
    if (createdLog_ && it != fs_.files.end() && it->second.empty()) fs_.files.erase(it);
  }
  std::uint64_t initialLength() const override { return oldLength_; }

 private:
  MemoryFileSystem& fs_;
  std::string path_;
  SinkMode mode_;
  std::string pending_;
  std::uint64_t oldLength_ = 0;
  bool createdLog_ = false;
};

// Releases its names when destroyed. It refers to the file system's own set, so it must go before
// the file system does.
class MemoryLock : public FileLock {
 public:
  MemoryLock(std::set<std::string>& locked, std::vector<std::string> names)
      : locked_(locked), names_(std::move(names)) {}
  ~MemoryLock() override {
    for (const std::string& name : names_) locked_.erase(name);
  }

 private:
  std::set<std::string>& locked_;
  std::vector<std::string> names_;
};

}  // namespace

// Runs before the callers look at `files`, so a test can make an existing file fail, or give a
// missing one another error code.
void MemoryFileSystem::checkOpen(const std::string& path) const {
  if (path.empty()) fail(ERR_BAD_FILE_NAME);
  const auto it = failOpen.find(path);
  if (it != failOpen.end()) failInjected(path, it->second);
}

// Does not return: with no reason set it fails with the code alone, otherwise the Failure also
// carries the last step, the reason and the path, "OUT.BUL" as "/OUT.BUL".
void MemoryFileSystem::failInjected(const std::string& path, int code) const {
  const auto reason = failReason.find(path);
  if (reason == failReason.end()) fail(code);
  throw Failure{code, lastStep(), reason->second, "/" + path};
}

std::unique_ptr<InputFile> MemoryFileSystem::openForReading(std::string_view path) {
  const std::string name(path);
  checkOpen(name);
  const auto it = files.find(name);
  if (it == files.end()) fail(ERR_FILE_NOT_FOUND);
  return std::make_unique<BufferedInputFile>(std::make_unique<StringSource>(it->second),
                                             readBufferSize);
}

std::unique_ptr<OutputFile> MemoryFileSystem::openForWriting(std::string_view path) {
  const std::string name(path);
  checkOpen(name);
  return std::make_unique<BufferedOutputFile>(
      std::make_unique<StringSink>(*this, name, SinkMode::Replace));
}

std::unique_ptr<OutputFile> MemoryFileSystem::openForAppending(std::string_view path) {
  const std::string name(path);
  checkOpen(name);
  return std::make_unique<BufferedOutputFile>(
      std::make_unique<StringSink>(*this, name, SinkMode::Append));
}

std::unique_ptr<OutputFile> MemoryFileSystem::openLogForAppending(std::string_view path) {
  const std::string name(path);
  checkOpen(name);
  return std::make_unique<BufferedOutputFile>(
      std::make_unique<StringSink>(*this, name, SinkMode::Log));
}

void MemoryFileSystem::deleteFile(std::string_view path) {
  const std::string name(path);
  checkOpen(name);
  if (files.erase(name) == 0) fail(ERR_FILE_NOT_FOUND);
}

}  // namespace logtaly

namespace logtaly {

void MemoryFileSystem::closeTogether(std::initializer_list<OutputFile*> outputs) {
  // Two passes, so when one file's prepareClose throws, no file has been finished yet. Null
  // entries are skipped in both.
  for (OutputFile* file : outputs) {
    if (file != nullptr) file->prepareClose();
  }
  for (OutputFile* file : outputs) {
    if (file != nullptr) file->finishClose();
  }
}

std::unique_ptr<FileLock> MemoryFileSystem::lockForWriting(const std::vector<std::string>& paths) {
  std::vector<std::string> taken;
  for (const std::string& path : paths) {
    // A name listed twice is locked once; without this the second would clash with the first.
    if (std::find(taken.begin(), taken.end(), path) != taken.end()) continue;
    if (locked.count(path) != 0) {
      // All or nothing: if A was taken and B is already locked, A is released before the failure.
      for (const std::string& name : taken) locked.erase(name);
      fail(ERR_FILE_ALREADY_OPEN);
    }
    locked.insert(path);
    taken.push_back(path);
  }
  return std::make_unique<MemoryLock>(locked, std::move(taken));
}

void MemoryFileSystem::checkFolderOf(std::string_view path) {
  // A name whose open fails as a missing folder's would.
  const auto it = failOpen.find(std::string(path));
  // Other injected codes pass here and show up only when the file is opened.
  if (it != failOpen.end() &&
      (it->second == ERR_PATH_NOT_FOUND || it->second == ERR_FILE_NOT_FOUND)) {
    failInjected(it->first, it->second);
  }
}

ProbeResult MemoryFileSystem::probeForWriting(std::string_view path) {
  const std::string name(path);
  checkOpen(name);
  if (devices.count(name) != 0) fail(ERR_PATH_FILE_ACCESS);
  const auto it = files.find(name);
  if (it != files.end()) return {false, it->second.size()};
  // The index alone creates the empty file; an existing one is left untouched and reported with
  // its size.
  files[name];
  return {true, 0};
}

bool MemoryFileSystem::sameFile(std::string_view first, std::string_view second) {
  if (first.empty() || second.empty()) return false;
  const std::string a(first);
  const std::string b(second);
  // A test needs to enter a pair in one order only. Pairs do not chain: A with B and B with C do
  // not make A the same as C.
  return a == b || sameFiles.count({a, b}) != 0 || sameFiles.count({b, a}) != 0;
}

}  // namespace logtaly
