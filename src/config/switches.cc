// SPDX-License-Identifier: MIT
#include "config/switches.h"

#include <string_view>

#include "config/config.h"

namespace logtaly {

namespace {

// True iff `value` is the one letter `upper` (an upper-case letter), in
// either case.
bool isLetter(std::string_view value, char upper) {
  // The size test guards value[0] against an empty value. For upper 'E' the sum 'E' - 'A' + 'a'
  // gives 'e'.
  return value.size() == 1 && (value[0] == upper || value[0] == upper - 'A' + 'a');
}

}  // namespace

Switches switchesOf(const Config& config) {
  Switches switches;
  // Neither branch taken leaves the default from Switches, so "Yes" ends as AsUnknownSpeed.
  if (isLetter(config.includeLocal, 'Y')) {
    switches.localLogons = LocalLogons::AsLocal;
  } else if (isLetter(config.includeLocal, 'N')) {
    switches.localLogons = LocalLogons::LeftOut;
  }
  switches.append = isLetter(config.appendOutput, 'Y');
  if (isLetter(config.logScope, 'E')) {
    switches.scope = LogScope::Entire;
  } else if (isLetter(config.logScope, 'D')) {
    switches.scope = LogScope::Daily;
  }
  switches.writeRip = isLetter(config.createRip, 'Y');
  // "Y" needs no branch here, because Count is already the default and also covers every other
  // text.
  if (isLetter(config.bbsErrors, 'N')) {
    switches.errorsLine = ErrorsLine::NotAvailable;
  } else if (isLetter(config.bbsErrors, 'E')) {
    switches.errorsLine = ErrorsLine::Omitted;
  }
  return switches;
}

}  // namespace logtaly
