// SPDX-License-Identifier: MIT
// The system date and time, a service so tests can set the day.
#pragma once

namespace logtaly {

struct DateTime {
  int year = 1995;  // four digits
  int month = 1;    // 1-12
  int day = 1;      // 1-31
  int hour = 0;     // 0-23
  int minute = 0;
  int second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() = 0;
};

}  // namespace logtaly
