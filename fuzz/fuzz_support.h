// SPDX-License-Identifier: MIT
// Helpers shared by the fuzz targets: a verdict for outcomes the program must
// never reach, and the fuzz input as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/failure.h"

namespace logtaly::fuzz {

// Reports an outcome outside the defined ones and aborts, so libFuzzer keeps
// the input as a crash.
[[noreturn]] inline void undefinedOutcome(const char* what, const Failure* failure = nullptr) {
  if (failure != nullptr) {
    std::fprintf(stderr, "undefined outcome: %s (code %d, step %d)\n", what, failure->errorCode,
                 stepNumber(failure->step));
  } else {
    std::fprintf(stderr, "undefined outcome: %s\n", what);
  }
  std::abort();
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace logtaly::fuzz
