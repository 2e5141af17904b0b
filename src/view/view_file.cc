#include "view/view_file.h"

#include <span>

namespace logtaly {

bool viewFile(InputFile& file, ViewWriter& writer) {
  RipCommands commands;
  bool inCommands = false;
  std::span<char> line;
  while (file.readLine(line)) {
    const std::string_view text(line.data(), line.size());
    if (commands.continued || isRipCommandLine(text)) {
      if (!inCommands) commands = RipCommands{};
      inCommands = true;
      addRipCommandLine(text, commands);
      continue;
    }
    if (inCommands) {
      writer.ripCommands(commands);
      inCommands = false;
    }
    if (!writer.textLine(text)) return false;
  }
  if (inCommands) writer.ripCommands(commands);
  return true;
}

}  // namespace logtaly
