// SPDX-License-Identifier: MIT
// The services through which the program touches the outside world. The
// program gets one Platform; tests build one from in-memory parts.
#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/line_output.h"
#include "platform/memory.h"
#include "platform/screen.h"

namespace logtaly {

struct Platform {
  Screen& screen;
  Keyboard& keyboard;
  Clock& clock;
  MemoryInfo& memory;
  FileSystem& files;
  // Standard error: the lines a shell or a scheduler reads beside the screen.
  LineOutput& errors;
};

}  // namespace logtaly
