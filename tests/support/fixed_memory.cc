// SPDX-License-Identifier: MIT
#include "support/fixed_memory.h"

#include "base/error_codes.h"
#include "base/failure.h"

namespace logtaly {

void FixedMemory::reserveText(std::size_t bytes) {
  const auto wanted = static_cast<std::int64_t>(bytes);
  // With 10 bytes left, 10 pass and 11 fail; a refused request uses up nothing.
  if (wanted > textBudget_) fail(ERR_OUT_OF_STRING_SPACE);
  textBudget_ -= wanted;
}

}  // namespace logtaly
