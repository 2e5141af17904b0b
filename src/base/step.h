// SPDX-License-Identifier: MIT
// The step register: the step the program last passed.
//
// The program is divided into steps, named in base/named_steps.h. Code passes
// a step by calling passStep() with its name; a failure raised afterwards
// carries that step, and the error line prints its number. Before the first
// step the program is in Step::Start.
#pragma once

#include "base/named_steps.h"

namespace logtaly {

void passStep(Step step);
Step lastStep();

}  // namespace logtaly
