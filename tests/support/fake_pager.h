// SPDX-License-Identifier: MIT
// A pager for tests of the viewer: it starts as it is told to and counts
// what it was asked; the output goes where the test's output goes.
#pragma once

#include <string>

#include "platform/pager.h"

namespace logtaly::testing {

class FakePager : public Pager {
 public:
  explicit FakePager(Start answer, std::string problemText = {})
      : answer_(answer), problemText_(std::move(problemText)) {}

  Start start(std::string& problem) override {
    ++starts;
    problem = problemText_;
    return answer_;
  }
  void finish() override {
    if (answer_ == Start::Started && starts > 0) ++finishes;
  }

  int starts = 0;
  int finishes = 0;

 private:
  const Start answer_;
  const std::string problemText_;
};

}  // namespace logtaly::testing
