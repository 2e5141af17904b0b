// SPDX-License-Identifier: MIT
// readField over arbitrary bytes: fields are read until the file ends, which
// must be the only failure (code 62). Every read takes at least one byte, so
// the loop is bounded by the input's length.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/error_codes.h"
#include "config/read_field.h"
#include "fuzz_support.h"
#include "support/memory_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace logtaly;
  MemoryFileSystem files;
  files.files["FIELDS.TXT"] = std::string(fuzz::asText(data, size));
  auto file = files.openForReading("FIELDS.TXT");
  std::size_t fields = 0;
  std::size_t valueBytes = 0;
  try {
    for (;;) {
      const std::string value = readField(*file);
      valueBytes += value.size();
      if (++fields > size || valueBytes > size) fuzz::undefinedOutcome("readField made up bytes");
    }
  } catch (const Failure& failure) {
    if (failure.errorCode != ERR_INPUT_PAST_END)
      fuzz::undefinedOutcome("readField failed", &failure);
    if (!file->atEnd()) fuzz::undefinedOutcome("code 62 before the end of the file");
  }
  return 0;
}
