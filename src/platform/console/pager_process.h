// SPDX-License-Identifier: MIT
// The real pager: $PAGER, or less, or more, started on the terminal with a
// pipe from this program as its standard input. Standard output is pointed
// into the pipe while it runs, so everything the program writes there is
// paged; the pager reads its keys from the terminal itself, so a program
// reading its own standard input (a bulletin from a pipe) is paged too.
//
// The pager gets what it needs to show the program's UTF-8 text and its SGR
// colours whatever the locale: LESSCHARSET=utf-8, LESS=FRX when LESS is not
// set (as git sets it) or -R in front of the user's LESS when that has no R,
// and LV=-c when LV is not set.
//
// While it runs, Ctrl-C and Ctrl-\ are the pager's keys (less stops a search
// with Ctrl-C): this program ignores SIGINT and SIGQUIT until the pager has
// ended. SIGTERM or a hang-up meanwhile ends the pager's input and waits for
// it before the program ends by the signal.
#pragma once

#include <string>

#include "platform/pager.h"

namespace logtaly {

class PagerProcess final : public Pager {
 public:
  PagerProcess() = default;
  ~PagerProcess() override;
  PagerProcess(const PagerProcess&) = delete;
  PagerProcess& operator=(const PagerProcess&) = delete;

  Start start(std::string& problem) override;
  void finish() override;
};

// The program a $PAGER of one word names, looked up on PATH as the shell
// would (a name with a "/" as it stands); empty when there is none to run.
// Exposed for its test.
std::string findProgram(const std::string& name);

}  // namespace logtaly
