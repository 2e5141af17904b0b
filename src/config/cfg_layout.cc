// SPDX-License-Identifier: MIT
#include "config/cfg_layout.h"

#include <memory>

#include "base/error_codes.h"
#include "base/failure.h"
#include "config/cfg_comments.h"

namespace logtaly {

CfgFileShape cfgFileShape(FileSystem& files, std::string_view path) noexcept {
  CfgFileShape shape;
  try {
    const std::unique_ptr<InputFile> file = files.openForReading(path);
    CfgFields fields(*file);
    for (int value = 0; value < CFG_VALUE_COUNT; ++value) {
      try {
        fields.next();
      } catch (const Failure& failure) {
        // A file that ends early still names the line that lost a value.
        if (failure.errorCode == ERR_INPUT_PAST_END) shape.valuesFound = value;
        break;
      }
      shape.layoutProblem = fields.layoutProblem();
    }
  } catch (...) {
    // Unreadable or too large: another line says what is wrong.
  }
  return shape;
}

}  // namespace logtaly
