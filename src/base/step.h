// SPDX-License-Identifier: MIT
// The step register: the number of the step the program last passed.
//
// The program is divided into numbered steps. Code passes a step by calling
// passStep(); a failure raised afterwards carries that number, so a routine
// shared by several stages reports the step it belongs to (it passes its own
// step on entry). Before the first numbered point the step is 0.
#pragma once

namespace logtaly {

void passStep(int step);
int lastStep();

}  // namespace logtaly
