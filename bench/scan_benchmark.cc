// SPDX-License-Identifier: MIT
// Lines per second of the scan's per-line work: the DAILY date search (a log
// without today's date, read to its end) and the classification of lines read
// during a call.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "platform/buffered_files.h"
#include "platform/console/script_keyboard.h"
#include "scan/line_classifier.h"
#include "scan/log_format.h"
#include "scan/log_scanner.h"
#include "support/captured_lines.h"
#include "support/fixed_clock.h"
#include "support/fixed_memory.h"
#include "support/memory_files.h"
#include "support/scan_parts.h"

namespace logtaly {
namespace {

const std::vector<std::string> CALL_LINES = {
    "14:02   8 DATABITS, NO PARITY",
    "14:03   NEW USER ADDED",
    "14:05   BULLETIN #3 READ",
    "14:10   FILE [GAMES.ZIP] DOWNLOADED",
    "14:12   12 LINE MESSAGE LEFT FOR ALL",
    "14:13   DOOR #1 OPENED: TRADEWARS",
    "14:15   QUESTIONNAIRE NEWUSER HAS BEEN COMPLETED",
    "14:16   SEARCHED FILES FOR ZIP",
};

// Returns lines + 1 lines, the first being the opening line. Every eighth line after it is a call
// header; since CALL_LINES also has eight entries, the others take entries 1 to 7 in turn.
std::string makeLog(int lines) {
  std::string log = "BBS log started\r\n";
  for (int i = 0; i < lines; ++i) {
    if (i % 8 == 0) {
      log += "14:02 SAMPLE USER [Level 10] - ANYTOWN, ST at 2400 baud 01/15/95\r\n";
    } else {
      log += CALL_LINES[static_cast<std::size_t>(i) % CALL_LINES.size()] + "\r\n";
    }
  }
  return log;
}

void BM_DailyDateSearch(benchmark::State& state) {
  const int lines = 1'000'000;
  MemoryFileSystem files;
  files.readBufferSize = BufferedInputFile::BUFFER_SIZE;
  files.files["ACT.LOG"] = makeLog(lines);
  for (auto _ : state) {
    // Opening copies the in-memory log; only the search itself is timed.
    state.PauseTiming();
    Screen screen;
    ScriptKeyboard keyboard;
    // This date differs from the 01/15/95 in every header, so the search finds no match and has to
    // read the whole log.
    FixedClock clock(DateTime{2026, 12, 24, 12, 0, 0});
    FixedMemory memory(500000);
    CapturedLines errors;
    Platform platform{screen, keyboard, clock, memory, files, errors};
    testing::ScanParts run(platform, RunOptions{});
    run.config.switches.scope = LogScope::Daily;
    run.scan.todayKey = logDateOf(clock.now());
    run.files.log = files.openForReading("ACT.LOG");
    std::span<char> first;
    // Takes the opening line off before timing starts, which leaves exactly the number of lines
    // that SetItemsProcessed counts per iteration.
    run.files.log->readLine(first);
    ScanInput input = run.input();
    state.ResumeTiming();
    // The scan's result is not used otherwise; DoNotOptimize keeps the compiler from dropping the
    // work.
    benchmark::DoNotOptimize(scanLog(input, ScanEntry::DateSearch, run.status, run.collector));
  }
  state.SetItemsProcessed(state.iterations() * lines);
}
// One iteration covers a million lines, so milliseconds read better than the default nanoseconds.
BENCHMARK(BM_DailyDateSearch)->Unit(benchmark::kMillisecond);

// Times classification alone, with no file or scan loop around it. Each pass runs over 1024
// prepared strings, 128 of each kind, so the cost of resetting the counters, which is timed too,
// is spread thinly over the lines.
void BM_ClassifyInCall(benchmark::State& state) {
  std::vector<std::string> lines;
  for (int i = 0; i < 1024; ++i)
    lines.push_back(CALL_LINES[static_cast<std::size_t>(i) % CALL_LINES.size()]);
  LogStatistics stats;
  // One record serves every pass; unlike stats, it is not reset.
  CallRecord call;
  std::int64_t done = 0;
  for (auto _ : state) {
    for (const std::string& line : lines) {
      benchmark::DoNotOptimize(classifyEventLine(line, stats, call));
    }
    // Counts lines and not passes, so the reported rate is lines per second, comparable with the
    // date search.
    done += static_cast<std::int64_t>(lines.size());
    stats = LogStatistics{};  // keep the counters far from overflow
  }
  state.SetItemsProcessed(done);
}
BENCHMARK(BM_ClassifyInCall);

}  // namespace
}  // namespace logtaly
