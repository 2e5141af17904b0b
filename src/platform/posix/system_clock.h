// SPDX-License-Identifier: MIT
// The machine's clock: local time.
#pragma once

#include "platform/clock.h"

namespace logtaly {

class SystemClock : public Clock {
 public:
  DateTime now() override;
};

}  // namespace logtaly
