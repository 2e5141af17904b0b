// SPDX-License-Identifier: MIT
// What every form of the view (terminal, HTML page, ANSI art file) is handed
// while a file is read: the RIPscrip command runs, summed up, and the
// bulletin's text lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "view/rip_commands.h"

namespace logtaly {

class ViewWriter {
 public:
  virtual ~ViewWriter() = default;
  // One RIPscrip command line as it stands (a line cut at the line bound:
  // its start up to `cutAt`, `leftOut` bytes left out, then its end), before
  // the run it belongs to is summed up. Only a drawing of the commands needs
  // it.
  virtual void ripLine(std::string_view line, std::size_t cutAt, std::uint64_t leftOut) {
    (void)line, (void)cutAt, (void)leftOut;
  }
  // A run of RIPscrip command lines, in the place of those lines.
  virtual void ripCommands(const RipCommands& commands) = 0;
  // One text line, without its line end. Returns false when the viewer is to
  // stop (the user asked to at a "-- more --" prompt).
  virtual bool textLine(std::string_view line) = 0;
  // A text line cut at the line bound: `line` holds its start up to `cutAt`
  // and its end after it; `leftOut` bytes lay between. The cut is marked
  // where it is.
  virtual bool cutLine(std::string_view line, std::size_t cutAt, std::uint64_t leftOut) = 0;
};

}  // namespace logtaly
