// SPDX-License-Identifier: MIT
// A whole report run on an in-memory machine whose ACTIVITY log is the fuzz
// input (lines of any length, NUL bytes, no line ends, lone CRs, 0xFF). The
// first byte picks the settings: bit 0 the scope (D/E), bit 1 "/O", bit 2
// local logons, bit 3 the RIP file, bit 4 appending, bit 5 a small text
// budget (code 14 during the scan), bit 7 a second choice byte that follows
// (bit 0 another run holds the bulletin's lock, bit 1 the RIP file's; bit 2
// no earlier bulletin or RIP file, so an append creates them), bit 6
// repetition marks in the log:
//   0x01 b  stands for LONG_RUN copies of byte b, so that short inputs make
//           lines far past the 32767 columns of the header searches;
//   0x02 k  repeats the log expanded so far k more times (up to MAX_LOG
//           bytes), so that short inputs reach the row limit and batches.
// Every run must end with a whole bulletin, with the empty-log message, or
// with one logged error line of a defined failure (code 55 in step 32 when
// the lock is held elsewhere); a failed run leaves the earlier bulletin as it
// was, creates no file and lets go of every lock it took.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "app/report_run.h"
#include "app/run_options.h"
#include "fuzz_support.h"
#include "platform/console/script_keyboard.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "support/captured_lines.h"
#include "support/fixed_clock.h"
#include "support/fixed_memory.h"
#include "support/memory_files.h"

namespace {

constexpr const char* OLD_BULLETIN = "EARLIER BULLETIN\r\n";
constexpr const char* OLD_RIP = "EARLIER RIP\r\n";
constexpr const char* END = "@PAUSE@\r\n";
constexpr std::int64_t SMALL_TEXT_BUDGET = 2000;
constexpr std::size_t LONG_RUN = 20000;
constexpr char RUN_MARK = '\x01';
constexpr char REPEAT_MARK = '\x02';
constexpr std::size_t MAX_LOG = 1 << 21;

bool endsWith(const std::string& text, std::string_view tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string cfgFile(std::uint8_t choice) {
  const auto pick = [choice](int bit, const char* set, const char* clear) {
    return std::string((choice >> bit) & 1 ? set : clear) + "\r\n";
  };
  return "ACTIVITY.LOG\r\nThe Fuzzy Board\r\nSam Sysop\r\nOUT.BUL\r\n" + pick(2, "Y", "N") +
         pick(4, "Y", "N") + pick(0, "E", "D") + pick(3, "Y", "N") + "Y\r\n";
}

std::string expandMarks(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size() && out.size() <= MAX_LOG; ++i) {
    if (bytes[i] == RUN_MARK && i + 1 < bytes.size()) {
      out.append(LONG_RUN, bytes[++i]);
    } else if (bytes[i] == REPEAT_MARK && i + 1 < bytes.size()) {
      const std::string sofar = out;
      const int times = static_cast<unsigned char>(bytes[++i]);
      for (int k = 0; k < times && out.size() <= MAX_LOG; ++k) out += sofar;
    } else {
      out += bytes[i];
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace logtaly;
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const bool append = (choice >> 4) & 1;
  const bool createRip = (choice >> 3) & 1;
  std::uint8_t more = 0;
  if ((choice >> 7) & 1) {
    if (size < 2) return 0;
    more = data[1];
    ++data;
    --size;
  }
  const bool bulletinLockHeld = more & 1;
  const bool ripLockHeld = createRip && ((more >> 1) & 1);
  const bool noEarlierFiles = (more >> 2) & 1;
  const std::string oldBulletin = noEarlierFiles ? "" : OLD_BULLETIN;
  const std::string oldRip = noEarlierFiles ? "" : OLD_RIP;

  Screen screen;
  ScriptKeyboard keyboard;
  FixedClock clock{DateTime{1995, 12, 25, 13, 45, 7}};
  FixedMemory memory{500000, (choice >> 5) & 1 ? SMALL_TEXT_BUDGET : INT64_MAX};
  MemoryFileSystem files;
  files.files["LOGTALY.CFG"] = cfgFile(choice);
  const std::string_view log = fuzz::asText(data + 1, size - 1);
  files.files["ACTIVITY.LOG"] = (choice >> 6) & 1 ? expandMarks(log) : std::string(log);
  if (!noEarlierFiles) {
    files.files["OUT.BUL"] = OLD_BULLETIN;
    files.files["OUT.RIP"] = OLD_RIP;
  }
  // Another run holding a lock: the names stay locked after this run.
  std::set<std::string> heldElsewhere;
  if (bulletinLockHeld) heldElsewhere.insert("OUT.BUL");
  if (ripLockHeld) heldElsewhere.insert("OUT.RIP");
  files.locked = heldElsewhere;
  CapturedLines errors;
  Platform platform{screen, keyboard, clock, memory, files, errors};

  RunOptions options;
  options.cfgPath = "LOGTALY.CFG";
  options.longLogMode = (choice >> 1) & 1;

  int status = -1;
  try {
    status = runReport(platform, options);
  } catch (const Failure& failure) {
    fuzz::undefinedOutcome("a failure escaped the report run", &failure);
  }

  if (files.locked != heldElsewhere) fuzz::undefinedOutcome("a lock was not let go");
  const std::string bulletin = files.exists("OUT.BUL") ? files.files["OUT.BUL"] : "";
  const std::string rip = files.exists("OUT.RIP") ? files.files["OUT.RIP"] : "";
  if (status == 0) {
    if (bulletinLockHeld || ripLockHeld) fuzz::undefinedOutcome("wrote without the lock");
    if (files.exists("LOGTALY.ERR"))
      fuzz::undefinedOutcome("an error was logged in a run that ended well");
    if (!endsWith(bulletin, END)) fuzz::undefinedOutcome("the bulletin is not whole");
    if (!noEarlierFiles && append != (bulletin.rfind(OLD_BULLETIN, 0) == 0))
      fuzz::undefinedOutcome("append rule broken");
    if (createRip && !endsWith(rip, END)) fuzz::undefinedOutcome("the RIP file is not whole");
    if (!createRip && (rip != oldRip || files.exists("OUT.RIP") != !noEarlierFiles))
      fuzz::undefinedOutcome("RIP file touched");
    return 0;
  }
  if (status != 1) fuzz::undefinedOutcome("unknown exit status");
  if (bulletin != oldBulletin || rip != oldRip)
    fuzz::undefinedOutcome("a failed run changed the outputs");
  if (noEarlierFiles && (files.exists("OUT.BUL") || files.exists("OUT.RIP")))
    fuzz::undefinedOutcome("a failed run left a file it created");
  if (files.exists("LOGTALY.ERR")) {
    const std::string& logged = files.files["LOGTALY.ERR"];
    // Code 6: a counter past 32767, or a header search that never ends.
    const bool overflow = logged.rfind("Error  6  occurred in line  ", 0) == 0;
    const bool locked = (bulletinLockHeld || ripLockHeld) &&
                        logged.rfind("Error  55  occurred in line  32  ", 0) == 0;
    if (!(overflow || locked) || logged.find("\r\n") != logged.size() - 2) {
      std::fprintf(stderr, "logged: %s\n", logged.c_str());
      fuzz::undefinedOutcome("not one error line of a defined failure");
    }
    return 0;
  }
  if (screen.rowText(7).find("Your specified ACTIVITY log is EMPTY: ACTIVITY.LOG!") ==
      std::string::npos) {
    fuzz::undefinedOutcome("a failed run without a message");
  }
  return 0;
}
