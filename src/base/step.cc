// SPDX-License-Identifier: MIT
#include "base/step.h"

namespace logtaly {

namespace {
// One process, one thread: the register is the program's, like a program
// counter. Tests reset it with passStep(Step::Start).
Step g_lastStep = Step::Start;
}  // namespace

void passStep(Step step) { g_lastStep = step; }
Step lastStep() { return g_lastStep; }

}  // namespace logtaly
