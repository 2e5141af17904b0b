// SPDX-License-Identifier: MIT
// A clock that always tells the same time, for tests.
#pragma once

#include "platform/clock.h"

namespace logtaly {

class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime time) : time_(time) {}
  DateTime now() override { return time_; }
  void set(DateTime time) { time_ = time; }

 private:
  DateTime time_;
};

}  // namespace logtaly
