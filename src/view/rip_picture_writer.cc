// SPDX-License-Identifier: MIT
#include "view/rip_picture_writer.h"

#include <algorithm>
#include <cstring>

namespace logtaly {

namespace {

// The name of a command: a level digit and the letter after it, or the
// letter alone.
std::string_view nameOf(std::string_view command) {
  const bool levelled = !command.empty() && command[0] >= '1' && command[0] <= '9';
  return command.substr(0, levelled ? 2 : 1);
}

bool isReset(std::string_view command) { return command.starts_with('*'); }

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
  const std::size_t start = continued ? 0 : std::min<std::size_t>(1, line.size());
  const std::string_view text = line.substr(start);
  if (leftOut == 0) {
    readCommands(text, true);
    return;
  }
  const std::size_t cut = cutAt - std::min(start, cutAt);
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
      count(command_, RipLeftOut::Cut, line_);
    } else if (tooLong_) {
      count(command_, RipLeftOut::TooLong, line_);
    } else if (isReset(command_)) {
      // What is held is wiped out: only the state it sets counts.
      replay(false);
      carryOut({Kind::Command, line_, 0, 0, command_.size()}, command_);
      holding_ = true;
    } else {
      take({Kind::Command, line_, 0, 0, command_.size()}, command_);
    }
  }
  command_.clear();
  tooLong_ = false;
  dropped_ = false;
}

bool RipPictureWriter::textLine(std::string_view line) {
  ++line_;
  take({Kind::Text, line_, 0, 0, line.size()}, line);
  return true;
}

bool RipPictureWriter::cutLine(std::string_view line, std::size_t cutAt, std::uint64_t leftOut) {
  ++line_;
  take({Kind::CutText, line_, cutAt, leftOut, line.size()}, line);
  return true;
}

void RipPictureWriter::take(const Held& held, std::string_view bytes) {
  if (holding_ && held_.size() + sizeof held + bytes.size() > RIP_HELD_BYTES) {
    // Too much to hold: drawn from here on, up to the next reset.
    replay(true);
    holding_ = false;
  }
  if (!holding_) {
    carryOut(held, bytes);
    return;
  }
  held_.append(reinterpret_cast<const char*>(&held), sizeof held);
  held_.append(bytes);
}

void RipPictureWriter::carryOut(const Held& held, std::string_view bytes) {
  switch (held.kind) {
    case Kind::Command:
      switch (screen_.execute(bytes)) {
        case RipOutcome::Done:
          break;
        case RipOutcome::Unknown:
          count(bytes, RipLeftOut::NotDrawn, held.line);
          break;
        case RipOutcome::Incomplete:
          count(bytes, RipLeftOut::Incomplete, held.line);
          break;
        case RipOutcome::OverLimit:
          count(bytes, RipLeftOut::OverLimit, held.line);
          break;
      }
      break;
    case Kind::Text:
      textWriter_.textLine(bytes);
      break;
    case Kind::CutText:
      textWriter_.cutLine(bytes, held.cutAt, held.leftOut);
      break;
  }
}

void RipPictureWriter::replay(bool drawing) {
  screen_.setDrawing(drawing);
  for (std::size_t at = 0; at < held_.size();) {
    Held held{};
    std::memcpy(&held, held_.data() + at, sizeof held);
    at += sizeof held;
    carryOut(held, std::string_view(held_).substr(at, held.size));
    at += held.size;
  }
  screen_.setDrawing(true);
  held_.clear();
}

void RipPictureWriter::finish() { replay(true); }

void RipPictureWriter::count(std::string_view command, RipLeftOut why, long line) {
  ++notDrawn_;
  const std::string name(nameOf(command));
  const auto [entry, added] = notDrawnIndex_.try_emplace({name, why}, notDrawnList_.size());
  if (added) notDrawnList_.push_back({name, why, 0, line});
  ++notDrawnList_[entry->second].count;
}

std::vector<RipNotDrawn> RipPictureWriter::notDrawnList() const {
  // Held commands are counted when they are carried out, after the ones
  // left out as they were read: in line order, each line's as counted.
  std::vector<RipNotDrawn> list = notDrawnList_;
  std::stable_sort(list.begin(), list.end(), [](const RipNotDrawn& a, const RipNotDrawn& b) {
    return a.firstLine < b.firstLine;
  });
  return list;
}

}  // namespace logtaly
