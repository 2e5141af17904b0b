// SPDX-License-Identifier: MIT
#include "base/step.h"

namespace logtaly {

namespace {
// One process, one thread: the register is the program's, like a program
// counter. Tests reset it with passStep(0).
int g_lastStep = 0;
}  // namespace

void passStep(int step) { g_lastStep = step; }
int lastStep() { return g_lastStep; }

}  // namespace logtaly
