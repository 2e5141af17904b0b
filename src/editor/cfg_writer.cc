// SPDX-License-Identifier: MIT
#include "editor/cfg_writer.h"

#include <string>

#include "base/named_steps.h"
#include "base/step.h"
#include "config/field_text.h"

namespace logtaly {

namespace {

const std::string WRITING_FILE = "Writing File.";
const std::string SETTING_WRITTEN_DOT = ".";

constexpr const char* CFG_COMMENT_LINES[] = {
    "; Line 1  -  Full path\\filename of your ACTIVITY log",
    "; Line 2  -  Name of your BBS",
    "; Line 3  -  Sysops full name",
    "; Line 4  -  Full path\\filename of output file",
    "; Line 5  -  Include local logons? [Y/N]",
    "; Line 6  -  Append information to existing file? [Y/N]",
    "; Line 7  -  [D]aily or [E]ntire log reading",
    "; Line 8  -  Create RIP file? [Y/N]",
    "; Line 9  -  Include BBS Errors? [Y/N/E]",
    ";            (Enter E to exclude the BBS errors line altogether)",
};

}  // namespace

void writeCfgFile(EditorSession& session) {
  passStep(Step::WriteCfgFile);
  Screen& screen = session.platform.screen;
  const EditorValues& values = session.values;
  session.files.closeAll();
  screen.setColour(YELLOW, BLUE);
  screen.locate(21, 3);
  screen.write(WRITING_FILE);
  session.writingCfgFile = true;
  session.files.cfgLock = session.platform.files.lockForWriting({values.cfgFileName});
  session.files.cfgWriter = session.platform.files.openForWriting(values.cfgFileName);
  OutputFile& file = *session.files.cfgWriter;
  for (const std::string* value : {&values.activityLogPath, &values.bbsName, &values.sysopName,
                                   &values.outputPath, &values.includeLocal, &values.appendOutput,
                                   &values.logScope, &values.createRip, &values.bbsErrors}) {
    file.writeLine(fieldText(*value));
    screen.write(SETTING_WRITTEN_DOT);
  }
  file.writeLine("");
  file.writeLine("");
  for (const char* comment : CFG_COMMENT_LINES) file.writeLine(comment);
  file.close();
  session.files.cfgWriter.reset();
  session.files.cfgLock.reset();
  session.writingCfgFile = false;
  screen.locate(23, 1);
}

}  // namespace logtaly
