// SPDX-License-Identifier: MIT
#include "report/rip_writer.h"

#include "base/step.h"
#include "config/read_field.h"

namespace logtaly {

namespace {

// The built-in preamble: a report-for button and the Continue and Stop
// buttons, whose host commands end in a carriage return ("^M").
constexpr const char* BUILT_IN_BEFORE[] = {
    "!|1K|*|w05082C0Z11|1B0000020PVO040F000F080100000F07000000|Y00000100",
    "!|1U0E0AHB910000<><>|S0201|B0E0AH98Z|Y08000200",
    "!|1B0000020PW00204000F080700000F07000000",
};
// The period text goes between these two pieces, so the report button is one line built at run
// time while the other six are fixed.
constexpr const char* REPORT_BUTTON_START = "!|1U0Z0IGO1H0000<> ";
constexpr const char* REPORT_BUTTON_END = "<>";
constexpr const char* BUILT_IN_AFTER[] = {
    "!|1B0000020PW0010F00080F0000000F07000000|1U0W1QGR820000<><>",
    "!|1B0000020S9I020F000F080700020407000000|1U2X8A6T8U1V00<>Continue<>C^M",
    "!|1UA48AEE8U2B00<>Stop<>S^M|#|#|#",
};

}  // namespace

// Must run before either preamble function: both write through files.rip without testing it for
// null.
void openRipFile(FileSystem& fileSystem, const Config& config, ReportFiles& files) {
  const StepScope ripFile(Step::NameRipFile);
  const std::string name = ripFileName(config.outputPath);
  passStep(Step::OpenRipFile);
  files.rip =
      config.switches.append ? fileSystem.openForAppending(name) : fileSystem.openForWriting(name);
}

void copyRipTemplate(FileSystem& fileSystem, ReportFiles& files) {
  const StepScope copy(Step::CopyRipTemplate);
  // Held in `files` rather than in a local, so closeAll can still release the template if a read
  // or write throws midway.
  files.ripTemplate = fileSystem.openForReading(RIP_TEMPLATE_NAME);
  InputFile& ripTemplate = *files.ripTemplate;
  while (!ripTemplate.atEnd()) files.rip->writeLine(readField(ripTemplate));
  // Read through: its descriptor is free for the outputs.
  files.ripTemplate.reset();
}

// Writes three fixed lines, the report button and three more. No template need have been opened,
// since resetting an empty pointer does nothing.
void writeBuiltInRipPreamble(const BulletinHeader& header, ReportFiles& files) {
  const StepScope preamble(Step::BuiltInRipPreamble);
  files.ripTemplate.reset();
  OutputFile& rip = *files.rip;
  for (const char* text : BUILT_IN_BEFORE) rip.writeLine(text);
  // Uses the plain period text, because the coloured one carries the bulletin's colour codes and
  // centring blanks.
  rip.writeLine(REPORT_BUTTON_START + header.reportForPlain + REPORT_BUTTON_END);
  for (const char* text : BUILT_IN_AFTER) rip.writeLine(text);
}

}  // namespace logtaly
