// SPDX-License-Identifier: MIT
// The user's pager, through which a program's output for a terminal can go,
// as git and man send theirs: the user pages, searches and goes back with
// the keys they know. The real one runs a process on the terminal; tests use
// one that only says what it would do.
#pragma once

#include <string>

namespace logtaly {

class Pager {
 public:
  enum class Start {
    Started,    // standard output goes to the pager until finish()
    NotWanted,  // $PAGER is empty or "cat": the output goes straight on
    NotFound,   // no pager can be started: the program pages itself
  };

  virtual ~Pager() = default;

  // Starts the pager. For NotFound because $PAGER names a program that
  // cannot be run, `problem` gets why ("cannot run the pager 'lss': No such
  // file or directory"); it stays empty otherwise.
  virtual Start start(std::string& problem) = 0;
  // Once the output is complete (flushed): ends the pager's input and waits
  // until the user has quit it; standard output is the terminal again. Does
  // nothing when no pager was started.
  virtual void finish() = 0;
};

}  // namespace logtaly
