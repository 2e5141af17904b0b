// SPDX-License-Identifier: MIT
#include "editor/cfg_writer.h"

#include <string>

#include "base/named_steps.h"
#include "base/step.h"
#include "config/cfg_comments.h"
#include "config/field_text.h"

namespace logtaly {

namespace {

// Writes the editor's values out as a CFG file while showing progress on the screen. The lock is
// taken before the writer is opened and released after it is closed, and both live in the session
// so that closeAll can give them up when a step throws.
const std::string WRITING_FILE = "Writing File.";
const std::string SETTING_WRITTEN_DOT = ".";

}  // namespace

void writeCfgFile(EditorSession& session) {
  passStep(Step::WriteCfgFile);
  Screen& screen = session.platform.screen;
  const EditorValues& values = session.values;
  session.files.closeAll();
  screen.setColour(YELLOW, BLUE);
  screen.locate(21, 3);
  screen.write(WRITING_FILE);
  // Raised before the lock is taken, so a failure to lock, open, write or close finds it set;
  // actOn in the editor then reads and clears it.
  session.writingCfgFile = true;
  session.files.cfgLock = session.platform.files.lockForWriting({values.cfgFileName});
  session.files.cfgWriter = session.platform.files.openForWriting(values.cfgFileName);
  OutputFile& file = *session.files.cfgWriter;
  // This order is the file's line order, since the values carry no keys: createRip, for one, must
  // stay eighth.
  for (const std::string* value : {&values.activityLogPath, &values.bbsName, &values.sysopName,
                                   &values.outputPath, &values.includeLocal, &values.appendOutput,
                                   &values.logScope, &values.createRip, &values.bbsErrors}) {
    file.writeLine(fieldText(*value));
    screen.write(SETTING_WRITTEN_DOT);
  }
  file.writeLine("");
  file.writeLine("");
  for (int line = 1; line <= CFG_VALUE_COUNT; ++line) file.writeLine(cfgCommentLine(line));
  file.writeLine(CFG_COMMENT_LAST_LINE);
  file.close();
  session.files.cfgWriter.reset();
  session.files.cfgLock.reset();
  session.writingCfgFile = false;
  screen.locate(23, 1);
}

}  // namespace logtaly
