// SPDX-License-Identifier: MIT
#include "view/view_file.h"

#include <span>

namespace logtaly {

// Splits a file into runs of command lines and single text lines for a writer; the peek tells
// beforehand whether a file opens with a command. A run's summary is handed over once a text line
// or the end of the file closes the run.
bool startsWithRipCommandLine(InputFile& file) {
  std::span<char> start = file.unreadBytes();
  while (start.size() < 2 && file.readMore()) start = file.unreadBytes();
  return isRipCommandLine(std::string_view(start.data(), start.size()));
}

bool viewFile(InputFile& file, ViewWriter& writer) {
  RipCommands commands;
  bool inCommands = false;
  std::span<char> line;
  while (file.readLine(line)) {
    const std::string_view text(line.data(), line.size());
    const InputFile::LineCut cut = file.lastLineCut();
    // After a continued command the next line belongs to it, whatever it starts with.
    if (commands.continued || isRipCommandLine(text)) {
      if (!inCommands) commands = RipCommands{};
      inCommands = true;
      writer.ripLine(text, cut.leftOut > 0 ? cut.at : text.size(), cut.leftOut);
      if (cut.leftOut > 0) {
        addCutRipCommandLine(text, cut.at, cut.leftOut, commands);
      } else {
        addRipCommandLine(text, commands);
      }
      continue;
    }
    // The summary goes out before the text line, which keeps the file's order.
    if (inCommands) {
      writer.ripCommands(commands);
      inCommands = false;
    }
    const bool goOn =
        cut.leftOut > 0 ? writer.cutLine(text, cut.at, cut.leftOut) : writer.textLine(text);
    if (!goOn) return false;
  }
  // A file that ends within a run has no text line to close it.
  if (inCommands) writer.ripCommands(commands);
  return true;
}

}  // namespace logtaly
