// SPDX-License-Identifier: MIT
// The step register: the step the program last passed.
//
// The program is divided into steps, named in base/named_steps.h. Code passes
// a step by calling passStep() with its name; a failure raised afterwards
// carries that step, and the error line prints its number. Before the first
// step the program is in Step::Start.
//
// A sequence of steps (the run's stages, the writer's parts, a call's header
// taken apart) passes each with passStep. A routine entered from inside
// another step, after which that step goes on (the counters turned into text
// for the statistics, the RIP file's preparation at the start of the writing
// stage), takes its step with a StepScope and gives its caller's step back
// when it returns, so its caller need not pass its own again.
#pragma once

#include <exception>

#include "base/named_steps.h"

namespace logtaly {

namespace step_detail {
// One process, one thread: the register is the program's, like a program
// counter. It is inline because the scan passes steps for every line it
// reads. Tests reset it with passStep(Step::Start).
inline Step g_lastStep = Step::Start;
}  // namespace step_detail

inline void passStep(Step step) { step_detail::g_lastStep = step; }
inline Step lastStep() { return step_detail::g_lastStep; }

// Passes `step` (or, made without one, keeps the step the program is in) and,
// when the scope ends normally, passes again the step the program was in when
// it began, whatever was passed and whatever failure was handled in between.
// A failure that leaves the scope leaves the register alone: the step the
// failure happened in stays there for a resume point that reads it (memory
// running out, which carries no step of its own).
class StepScope final {
 public:
  StepScope() : caller_(lastStep()), exceptionsAtStart_(std::uncaught_exceptions()) {}
  explicit StepScope(Step step) : StepScope() { passStep(step); }
  ~StepScope() {
    if (std::uncaught_exceptions() == exceptionsAtStart_) passStep(caller_);
  }
  StepScope(const StepScope&) = delete;
  StepScope& operator=(const StepScope&) = delete;

 private:
  Step caller_;
  int exceptionsAtStart_;
};

}  // namespace logtaly
