// SPDX-License-Identifier: MIT
// The BBS name and the sysop's name in the header of a Logtaly bulletin: the
// name bar (second line, between the shaded ends of the box) and the sysop
// line (fourth line, after "Y0UR SYS0P: "). Only the first bulletin of a file
// counts; a file whose first four text lines are not such a header has none.
#pragma once

#include <string>
#include <string_view>

namespace logtaly {

struct BulletinNames {
  bool found = false;
  std::string bbsName;  // CP437, as shown: codes removed, blanks trimmed
  std::string sysopName;
};

class BulletinNamesReader {
 public:
  // Takes the file's text lines in order (no RIPscrip command lines).
  void addLine(std::string_view line);
  const BulletinNames& names() const { return names_; }

 private:
  int linesSeen_ = 0;
  bool matching_ = true;
  std::string bbsName_;  // from the name bar, until the sysop line is seen
  BulletinNames names_;
};

}  // namespace logtaly
