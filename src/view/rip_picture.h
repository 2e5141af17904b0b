// SPDX-License-Identifier: MIT
// A file drawn as a RIPscrip terminal shows it: the writer to read the file
// into, then the picture as PNG or SVG, and the lines that tell which
// commands it leaves out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "view/rip/svg_picture.h"
#include "view/rip_picture_writer.h"

namespace logtaly {

class RipPicture {
 public:
  explicit RipPicture(bool iceColours, long workLimit = RIP_WORK_LIMIT)
      : screen_(workLimit), writer_(screen_, iceColours) {}

  ViewWriter& writer() { return writer_; }

  // The picture of what was read; `title` is UTF-8 (made printable here).
  std::string png(std::string_view title);
  std::string svg(std::string_view title, SvgForm form);

  // What to say about the commands left out, each a line without its end:
  // how many (and that --verbose lists them) or, when `verbose`, one line
  // per name and reason, then how many. None when every command was drawn.
  // `file` is the name to say, as given.
  std::vector<std::string> notDrawnLines(std::string_view file, bool verbose);

 private:
  RipScreen screen_;
  RipPictureWriter writer_;
};

}  // namespace logtaly
