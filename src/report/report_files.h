// SPDX-License-Identifier: MIT
// The files the writing stage has open: the bulletin, the RIP file and the
// RIP template.
#pragma once

#include <memory>
#include <string_view>

#include "platform/files.h"

namespace logtaly {

struct ReportFiles {
  std::unique_ptr<InputFile> ripTemplate;
  std::unique_ptr<OutputFile> bulletin;
  std::unique_ptr<OutputFile> rip;

  // Closes them all; an output not completed is given up (see
  // OutputFile::abandon).
  void closeAll() noexcept {
    ripTemplate.reset();
    if (bulletin) bulletin->abandon();
    if (rip) rip->abandon();
    bulletin.reset();
    rip.reset();
  }
};

}  // namespace logtaly
