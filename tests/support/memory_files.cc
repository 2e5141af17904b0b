#include "support/memory_files.h"

#include <algorithm>
#include <cstring>

#include "base/error_codes.h"
#include "base/failure.h"
#include "platform/buffered_files.h"

namespace logtaly {

namespace {

class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string data) : data_(std::move(data)) {}
  std::size_t read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min(size, data_.size() - position_);
    std::memcpy(buffer, data_.data() + position_, n);
    position_ += n;
    return n;
  }

 private:
  std::string data_;
  std::size_t position_ = 0;
};

// Collects the bytes and stores them on commit: a replaced file keeps its old
// content until then, an appended one is cut back on discard.
class StringSink : public ByteSink {
 public:
  StringSink(MemoryFileSystem& fs, std::string path, bool append)
      : fs_(fs), path_(std::move(path)), append_(append) {
    if (append_) {
      std::string& file = fs_.files[path_];
      oldLength_ = file.size();
    }
  }
  void write(const char* data, std::size_t size) override {
    if (size > fs_.diskSpace) {
      fs_.diskSpace = 0;
      fail(ERR_DISK_FULL);
    }
    fs_.diskSpace -= size;
    if (append_) {
      fs_.files[path_].append(data, size);
    } else {
      pending_.append(data, size);
    }
  }
  void commit() override {
    if (!append_) fs_.files[path_] = pending_;
  }
  void discard() noexcept override {
    if (append_ && fs_.files.count(path_) != 0) fs_.files[path_].resize(oldLength_);
  }
  std::uint64_t initialLength() const override { return oldLength_; }

 private:
  MemoryFileSystem& fs_;
  std::string path_;
  bool append_;
  std::string pending_;
  std::uint64_t oldLength_ = 0;
};

}  // namespace

void MemoryFileSystem::checkOpen(const std::string& path) const {
  if (path.empty()) fail(ERR_BAD_FILE_NAME);
  const auto it = failOpen.find(path);
  if (it != failOpen.end()) fail(it->second);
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
  return std::make_unique<BufferedOutputFile>(std::make_unique<StringSink>(*this, name, false));
}

std::unique_ptr<OutputFile> MemoryFileSystem::openForAppending(std::string_view path) {
  const std::string name(path);
  checkOpen(name);
  files.try_emplace(name);
  return std::make_unique<BufferedOutputFile>(std::make_unique<StringSink>(*this, name, true));
}

void MemoryFileSystem::deleteFile(std::string_view path) {
  const std::string name(path);
  checkOpen(name);
  if (files.erase(name) == 0) fail(ERR_FILE_NOT_FOUND);
}

}  // namespace logtaly
