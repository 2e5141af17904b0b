// SPDX-License-Identifier: MIT
// Writes a synthetic ACTIVITY log for benchmarks: calls spread over the days
// before today, then a few calls today, in the line forms a BBS writes (the
// tests' log builder, tests/support/log_builder.h).
//
//   logtaly_genlog OUTPUT (--bytes N | --calls N) [--today-calls N]
//
// With --bytes the log grows to about N bytes (days going back as far as
// needed); with --calls it holds exactly N calls, all dated before today.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "support/log_builder.h"

namespace {

using logtaly::testing::Call;
using logtaly::testing::endLine;
using logtaly::testing::logDate;

// The tables are indexed by the call number modulo a literal in writeCall (8, 6, 8 and 5), so
// adding or removing an entry means changing that literal too. NAMES and SPEEDS both use n % 8,
// which ties each name to one speed: SAMPLE USER is always at 2400.
const char* NAMES[] = {"SAMPLE USER", "JANE DOE",    "JOHN SMITH", "MARY MAJOR",
                       "A. NONYMOUS", "RICHARD ROE", "BETTY BYTE", "CARL CARRIER"};
const char* CITIES[] = {"ANYTOWN, ST",  "SPRINGFIELD, IL", "RIVERSIDE, CA",
                        "LAKESIDE, MI", "PORTSMOUTH, NH",  "AUSTIN, TX"};
const char* SPEEDS[] = {"2400", "9600", "14400", "19200", "28800", "38400", "57600", "1200"};
const char* ENDS[] = {"Signed off normally.", "Off by carrier loss.", "Exceeded time limit.",
                      "No activity: sleep disconnect.", "Forced off by sysop."};

// Borrows the stream, which main opens and closes. The byte count includes the CR LF of each line,
// and it matches the file's size because main opens the file in binary mode, where line ends are
// not translated.
struct Writer {
  std::FILE* out;
  unsigned long long bytes = 0;
  void line(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fwrite("\r\n", 1, 2, out);
    bytes += text.size() + 2;
  }
};

std::string dateKey(std::time_t day) {
  std::tm t{};
  localtime_r(&day, &t);
  return logDate(t);
}

std::string timeText(int hour, int minute) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
  return text;
}

// Everything but the date derives from n, so equal call numbers give equal text. A call takes six
// to eight lines: header, four to six events, end line.
void writeCall(Writer& w, unsigned long n, const std::string& date) {
  // Call 301 logs on at 13:07: 301 % 24 is 13 and 2107 % 60 is 7. Hours cycle every 24 calls, so
  // times do not rise steadily through a day.
  const std::string on = timeText(static_cast<int>(n % 24), static_cast<int>((n * 7) % 60));
  Call call{.time = on,
            .name = NAMES[n % 8],
            .field = "Level " + std::to_string(10 + n % 90),
            .from = CITIES[n % 6],
            .speed = SPEEDS[n % 8],
            .date = date};
  call.events.push_back(on + "   8 DATABITS, no parity");
  if (n % 11 == 0) call.events.push_back(on + "   New user added");
  call.events.push_back(on + "   Bulletin #" + std::to_string(n % 9) + " read");
  char file[32];
  // The modulo holds the number to four digits, so the name stays in 8.3 form; numbers repeat
  // after 10000 calls.
  std::snprintf(file, sizeof file, "FILE%04lu.ZIP", n % 10000);
  call.events.push_back(on + "   File [" + file + "] downloaded");
  if (n % 3 == 0) call.events.push_back(on + "   12 line message left for ALL");
  call.events.push_back(on + "   Door #" + std::to_string(n % 5) + " opened");
  const std::string off = timeText(static_cast<int>(n % 24), static_cast<int>((n * 7 + 20) % 60));
  call.end = endLine(off, ENDS[n % 5], std::to_string(1 + n % 59) + " minutes");
  w.line(logtaly::testing::headerLine(call));
  for (const std::string& event : call.events) w.line(event);
  w.line(call.end);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUTPUT (--bytes N | --calls N) [--today-calls N]\n", argv[0]);
    return 2;
  }
  unsigned long long targetBytes = 0;
  unsigned long targetCalls = 0;
  unsigned long todayCalls = 40;
  // Options are read in pairs after OUTPUT. An option without a value is passed over, as is an
  // unknown pair.
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--bytes") == 0) targetBytes = std::strtoull(argv[i + 1], nullptr, 10);
    if (std::strcmp(argv[i], "--calls") == 0) targetCalls = std::strtoul(argv[i + 1], nullptr, 10);
    if (std::strcmp(argv[i], "--today-calls") == 0)
      todayCalls = std::strtoul(argv[i + 1], nullptr, 10);
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  // Static because the stream uses this buffer until fclose; setvbuf must also come before the
  // first write.
  static char buffer[1 << 20];
  std::setvbuf(out, buffer, _IOFBF, sizeof buffer);
  Writer w{out};
  const std::time_t now = std::time(nullptr);
  // About 260 bytes a call; 300 calls a day.
  const unsigned long callsPerDay = 300;
  // A nonzero --calls wins over --bytes. For 2600000 bytes this gives 10000 calls; today's calls
  // come on top.
  const unsigned long calls =
      targetCalls > 0 ? targetCalls : static_cast<unsigned long>(targetBytes / 260);
  // The added 1 keeps day at 1 or more below: with 10000 calls, days is 34, the first call is 34
  // days back and the last 34 - 33 = 1.
  const unsigned long days = calls / callsPerDay + 1;
  w.line("BBS log started");
  for (unsigned long n = 0; n < calls; ++n) {
    const unsigned long day = days - n / callsPerDay;
    if (n % callsPerDay == 0) {
      w.line("00:00 Event: nightly maintenance");
      w.line("----------------------------------------------------------------------------");
    }
    writeCall(w, n, dateKey(now - static_cast<std::time_t>(day) * 86400));
  }
  const std::string today = dateKey(now);
  // Numbering continues from the earlier calls, so the patterns carry on without restarting.
  for (unsigned long n = 0; n < todayCalls; ++n) writeCall(w, calls + n, today);
  std::fclose(out);
  std::printf("%s: %llu bytes, %lu calls before today, %lu today\n", argv[1], w.bytes, calls,
              todayCalls);
  return 0;
}
