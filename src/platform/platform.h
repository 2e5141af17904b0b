// The services through which the program touches the outside world. The
// program gets one Platform; tests build one from in-memory parts.
#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/screen.h"

namespace logtaly {

struct Platform {
  Screen& screen;
  Keyboard& keyboard;
  Clock& clock;
  MemoryInfo& memory;
  FileSystem& files;
};

}  // namespace logtaly
