// SPDX-License-Identifier: MIT
#include "view/rip_picture_writer.h"

#include <algorithm>

#include "view/pc_colours.h"

namespace logtaly {

namespace {

// The name of a command: a level digit and the letter after it, or the
// letter alone.
std::string_view nameOf(std::string_view command) {
  const bool levelled = !command.empty() && command[0] >= '1' && command[0] <= '9';
  return command.substr(0, levelled ? 2 : 1);
}

}  // namespace

void RipPictureWriter::ripLine(std::string_view line, std::size_t cutAt, std::uint64_t leftOut) {
  ++line_;
  const bool continued = continued_;
  continued_ = false;
  if (!continued) {
    command_.clear();
    tooLong_ = false;
    dropped_ = false;
  }
  // A line's commands start after its "!" (at the "|" that ends the empty
  // one before them), a continuation line's at its start.
  const std::string_view text =
      continued ? line : line.substr(std::min<std::size_t>(1, line.size()));
  if (leftOut == 0) {
    readCommands(text, true);
    return;
  }
  const std::size_t cut = continued ? cutAt : cutAt - std::min<std::size_t>(1, cutAt);
  readCommands(text.substr(0, cut), false);
  // A "\" just before the cut escaped a byte left out; the command in
  // progress at the cut is left out.
  continued_ = false;
  dropped_ = true;
  readCommands(text.substr(cut), true);
}

void RipPictureWriter::readCommands(std::string_view text, bool lineEnds) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\\') {
      if (at + 1 == text.size()) {
        continued_ = true;
        return;
      }
      addCharacter(text[++at]);
    } else if (c == '|') {
      endCommand();
    } else {
      addCharacter(c);
    }
  }
  if (lineEnds) endCommand();
}

void RipPictureWriter::addCharacter(char c) {
  if (command_.size() < MOST_COMMAND_BYTES) {
    command_ += c;
  } else {
    tooLong_ = true;
  }
}

void RipPictureWriter::endCommand() {
  if (!command_.empty()) {
    if (dropped_) {
      count(command_, RipLeftOut::Cut);
    } else if (tooLong_) {
      count(command_, RipLeftOut::TooLong);
    } else {
      switch (screen_.execute(command_)) {
        case RipOutcome::Done:
          break;
        case RipOutcome::Unknown:
          count(command_, RipLeftOut::NotDrawn);
          break;
        case RipOutcome::Incomplete:
          count(command_, RipLeftOut::Incomplete);
          break;
        case RipOutcome::OverLimit:
          count(command_, RipLeftOut::OverLimit);
          break;
      }
    }
  }
  command_.clear();
  tooLong_ = false;
  dropped_ = false;
}

void RipPictureWriter::count(std::string_view command, RipLeftOut why) {
  ++notDrawn_;
  const std::string name(nameOf(command));
  RipNotDrawn& entry = notDrawnByName_[{name, why}];
  if (entry.count++ == 0) {
    entry.name = name;
    entry.why = why;
    entry.firstLine = line_;
  }
}

std::vector<RipNotDrawn> RipPictureWriter::notDrawnList() const {
  std::vector<RipNotDrawn> list;
  for (const auto& [key, entry] : notDrawnByName_) list.push_back(entry);
  std::stable_sort(list.begin(), list.end(), [](const RipNotDrawn& a, const RipNotDrawn& b) {
    return a.firstLine < b.firstLine;
  });
  return list;
}

bool RipPictureWriter::beginLine(std::string_view) {
  ++line_;
  return true;
}

void RipPictureWriter::putText(std::string_view text) {
  const int background = backgroundOf(attribute_);
  screen_.putText(text, static_cast<std::uint8_t>(foregroundOf(attribute_)),
                  static_cast<std::uint8_t>(iceColours_ ? background : background & 7));
}

}  // namespace logtaly
