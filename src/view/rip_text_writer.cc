// SPDX-License-Identifier: MIT
#include "view/rip_text_writer.h"

#include "view/pc_colours.h"

namespace logtaly {

// Hands text to the screen in the current attribute's two colours; without iCE colours background
// 12 is drawn as 4, since `& 7` drops its top bit.
void RipTextWriter::putText(std::string_view text) {
  const int background = backgroundOf(attribute_);
  screen_.putText(text, static_cast<std::uint8_t>(foregroundOf(attribute_)),
                  static_cast<std::uint8_t>(iceColours_ ? background : background & 7));
}

}  // namespace logtaly
