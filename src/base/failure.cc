#include "base/failure.h"

namespace logtaly {

void fail(int code) { throw Failure{code, lastStep()}; }

void failInStep(int code, int step) { throw Failure{code, step}; }

}  // namespace logtaly
