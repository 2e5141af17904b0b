// SPDX-License-Identifier: MIT
#include "platform/typed_line.h"

#include <algorithm>

#include "platform/keyboard.h"

namespace logtaly {

bool applyEditingKey(int key, std::string& line, std::size_t& cursor) {
  switch (key) {
    case KEY_BACKSPACE:
      // The cursor steps back first, so the erase hits the character before it.
      if (cursor > 0) line.erase(--cursor, 1);
      return true;
    case KEY_DELETE:
      if (cursor < line.size()) line.erase(cursor, 1);
      return true;
    case KEY_LEFT:
      if (cursor > 0) --cursor;
      return true;
    case KEY_RIGHT:
      if (cursor < line.size()) ++cursor;
      return true;
    case KEY_HOME:
      cursor = 0;
      return true;
    case KEY_END:
      cursor = line.size();
      return true;
    case KEY_ERASE_TO_START:
      // The erase needs the old cursor, so the cursor is zeroed only afterwards.
      line.erase(0, cursor);
      cursor = 0;
      return true;
    case KEY_ERASE_TO_END:
      line.erase(cursor);
      return true;
    default:
      return false;
  }
}

std::size_t TypedWindow::follow(std::size_t length, std::size_t cursor, std::size_t room) {
  // This also keeps `first` at or below `length`, so the unsigned subtractions below cannot wrap.
  if (cursor < first) first = cursor;
  if (cursor > first + room) first = cursor - room;
  // Text may have been deleted: with length 25, first 10 and room 20 only 15 characters would
  // show, so first drops to 5.
  if (length - first < room) first = length > room ? length - room : 0;
  return std::min(length - first, room);
}

}  // namespace logtaly
