#include "report/header_builder.h"

#include "errors/error_codes.h"
#include "errors/failure.h"

namespace logtaly {

std::string centreLine(const std::string&, const std::string& coloured) { return coloured; }

BulletinHeader buildDailyHeader(const Config&, const DateTime&) { return {}; }

BulletinHeader buildEntireHeader(const Config&, const std::string&, const DateTime&) { return {}; }

std::string findFirstLogDate(InputFile& log) {
  std::span<char> line;
  while (log.readLine(line)) {
    const std::string_view text(line.data(), line.size());
    if (text.size() >= 8 && text[2] == ':' && text[text.size() - 6] == '/' &&
        text[text.size() - 3] == '/')
      return std::string(text);
  }
  fail(ERR_INPUT_PAST_END);
}

}  // namespace logtaly
