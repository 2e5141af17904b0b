// SPDX-License-Identifier: MIT
#include "base/command_options.h"

#include <getopt.h>

namespace logtaly {

namespace {

// getopt_long hands back a short option's letter, so an option with one
// comes back as its letter whether typed long or short; a long-only option
// comes back as this plus its place in the table.
constexpr int LONG_ONLY_BASE = 256;

int getoptValueOf(const OptionRow& row, std::size_t index) {
  return row.shortName != 0 ? static_cast<unsigned char>(row.shortName)
                            : LONG_ONLY_BASE + static_cast<int>(index);
}

int hasArgumentOf(OptionRow::Value value) {
  switch (value) {
    case OptionRow::Value::Required:
      return required_argument;
    case OptionRow::Value::Optional:
      return optional_argument;
    case OptionRow::Value::None:
      break;
  }
  return no_argument;
}

const OptionRow* rowOf(std::span<const OptionRow> table, int getoptValue) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (getoptValueOf(table[i], i) == getoptValue) return &table[i];
  }
  return nullptr;
}

std::string quotedLong(std::string_view name) { return "'--" + std::string(name) + "'"; }

// A long option that is no option: none of ours begins with what was typed
// (unrecognized), or more than one does (ambiguous, naming them as GNU
// tools do).
std::string unknownLongOption(std::string_view argument, std::span<const OptionRow> table) {
  std::string_view typed = argument.substr(2);
  typed = typed.substr(0, typed.find('='));
  std::string possibilities;
  int matches = 0;
  for (const OptionRow& row : table) {
    if (!row.longName.starts_with(typed)) continue;
    ++matches;
    possibilities += " " + quotedLong(row.longName);
  }
  if (matches < 2) return "unrecognized option '" + std::string(argument) + "'";
  return "option " + quotedLong(typed) + " is ambiguous; possibilities:" + possibilities;
}

}  // namespace

OptionScan scanOptions(std::string_view programName, const std::vector<std::string>& arguments,
                       std::span<const OptionRow> table, OperandOrder order) {
  // getopt_long may reorder its argv: it gets copies.
  std::vector<std::string> words;
  words.reserve(arguments.size() + 1);
  words.emplace_back(programName);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  // Missing values come back as ':' (the leading ':'); '+' stops at the
  // first operand.
  std::string shortOptions = order == OperandOrder::OptionsFirst ? "+:" : ":";
  std::vector<option> longOptions;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const OptionRow& row = table[i];
    if (row.shortName != 0) {
      shortOptions += row.shortName;
      if (row.value == OptionRow::Value::Required) shortOptions += ':';
      if (row.value == OptionRow::Value::Optional) shortOptions += "::";
    }
    longOptions.push_back(
        {row.longName.data(), hasArgumentOf(row.value), nullptr, getoptValueOf(row, i)});
  }
  longOptions.push_back({nullptr, 0, nullptr, 0});

  OptionScan scan;
  // 0 starts getopt afresh, whatever an earlier scan left behind.
  optind = 0;
  opterr = 0;
  for (;;) {
    const int got =
        getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
    if (got == -1) break;
    // The argument getopt_long has just finished with.
    const std::string_view last = argv[optind - 1];
    const bool typedLong = last.starts_with("--");
    if (got == ':') {
      const OptionRow* row = rowOf(table, optopt);
      scan.error = typedLong || row == nullptr || row->shortName == 0
                       ? "option " + quotedLong(row != nullptr ? row->longName : "") +
                             " requires an argument"
                       : "option requires an argument -- '" + std::string(1, row->shortName) + "'";
      return scan;
    }
    if (got == '?') {
      if (optopt == 0) {
        scan.error = unknownLongOption(last, table);
      } else if (const OptionRow* row = rowOf(table, optopt); row != nullptr) {
        scan.error = "option " + quotedLong(row->longName) + " doesn't allow an argument";
      } else {
        scan.error = "invalid option -- '" + std::string(1, static_cast<char>(optopt)) + "'";
      }
      return scan;
    }
    const OptionRow* row = rowOf(table, got);
    if (row == nullptr) continue;  // not ours: getopt_long gives only what it was told
    GivenOption given{row->id, {}, optarg != nullptr};
    if (optarg != nullptr) given.value = optarg;
    scan.options.push_back(std::move(given));
    if (row->endsScan) return scan;
  }
  for (int i = optind; i < argc; ++i) scan.operands.emplace_back(argv[static_cast<std::size_t>(i)]);
  return scan;
}

}  // namespace logtaly
