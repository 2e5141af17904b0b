// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/step.h"
#include "base/text.h"
#include "config/run_files.h"

namespace logtaly {

namespace {

// A word made only of switches: "/C", "/N/C", "/C/N", "/O". A word such as
// "/HOME/BBS/CFG/NIGHT.CFG" holds "/C" and "/N" but is a path.
bool isSwitchWord(std::string_view word) {
  if (word.empty() || word.size() % 2 != 0) return false;
  for (std::size_t at = 0; at < word.size(); at += 2) {
    const char letter = word[at + 1];
    if (word[at] != '/' || (letter != 'C' && letter != 'N' && letter != 'O')) return false;
  }
  return true;
}

// The words of `text` between its blanks; two blanks in a row make an empty
// word.
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// True iff the switch "/" + `letter` stands in a switch word of `text`.
bool hasSwitch(std::string_view text, char letter) {
  for (const std::string_view word : wordsOf(text)) {
    if (!isSwitchWord(word)) continue;
    for (std::size_t at = 0; at < word.size(); at += 2) {
      if (word[at + 1] == letter) return true;
    }
  }
  return false;
}

// The words of `text` that are no switch words, joined by blanks: the CFG
// file an editor session is to review ("/C NIGHT.CFG").
std::string nameBesideSwitches(std::string_view text) {
  std::string name;
  for (const std::string_view word : wordsOf(text)) {
    if (word.empty() || isSwitchWord(word)) continue;
    if (!name.empty()) name += ' ';
    name += word;
  }
  return name;
}

// True iff the text ends in "/O" and its last word is a switch word.
bool endsInLongLogSwitch(std::string_view text) {
  if (!text.ends_with("/O")) return false;
  const std::size_t blank = text.rfind(' ');
  return isSwitchWord(blank == std::string_view::npos ? text : text.substr(blank + 1));
}

}  // namespace

RunOptions parseCommandLine(std::string_view commandTail) {
  const std::string text = upperCase(trimBlanks(commandTail));
  RunOptions options;
  if (text.empty()) {
    passStep(Step::DefaultCfgName);
    options.cfgPath = DEFAULT_CFG_NAME;
    return options;
  }
  options.newConfig = hasSwitch(text, 'N');
  if (hasSwitch(text, 'C')) {
    options.editor = true;
    options.cfgPath = nameBesideSwitches(text);
    return options;
  }
  if (text == "/O") {
    options.longLogMode = true;
    passStep(Step::DefaultCfgName);
    options.cfgPath = DEFAULT_CFG_NAME;
    return options;
  }
  if (endsInLongLogSwitch(text)) {
    options.longLogMode = true;
    options.cfgPath = text.substr(0, text.size() - 3);
    return options;
  }
  options.cfgPath = text;
  return options;
}

}  // namespace logtaly
