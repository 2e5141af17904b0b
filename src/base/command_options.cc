// SPDX-License-Identifier: MIT
#include "base/command_options.h"

#include <getopt.h>

namespace logtaly {

namespace {

// getopt_long hands back a short option's letter, so an option with one
// comes back as its letter whether typed long or short; a long-only option
// comes back as this plus its place in the table.
constexpr int LONG_ONLY_BASE = 256;

int getoptValueOf(const OptionSpec& spec, std::size_t index) {
  return spec.shortName != 0 ? static_cast<unsigned char>(spec.shortName)
                             : LONG_ONLY_BASE + static_cast<int>(index);
}

int hasArgumentOf(OptionSpec::Value value) {
  switch (value) {
    case OptionSpec::Value::Required:
      return required_argument;
    case OptionSpec::Value::Optional:
      return optional_argument;
    case OptionSpec::Value::None:
      break;
  }
  return no_argument;
}

const OptionSpec* specOf(std::span<const OptionSpec> table, int getoptValue) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (getoptValueOf(table[i], i) == getoptValue) return &table[i];
  }
  return nullptr;
}

std::string quotedLong(std::string_view name) { return "'--" + std::string(name) + "'"; }

// A long option that is no option: none of ours begins with what was typed
// (unrecognized), or more than one does (ambiguous, naming them as GNU
// tools do).
std::string unknownLongOption(std::string_view argument, std::span<const OptionSpec> table) {
  std::string_view typed = argument.substr(2);
  typed = typed.substr(0, typed.find('='));
  std::string possibilities;
  int matches = 0;
  for (const OptionSpec& spec : table) {
    if (!spec.longName.starts_with(typed)) continue;
    ++matches;
    possibilities += " " + quotedLong(spec.longName);
  }
  if (matches < 2) return "unrecognized option '" + std::string(argument) + "'";
  return "option " + quotedLong(typed) + " is ambiguous; possibilities:" + possibilities;
}

}  // namespace

OptionScan scanOptions(std::string_view programName, const std::vector<std::string>& arguments,
                       std::span<const OptionSpec> table, OperandOrder order) {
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
    const OptionSpec& spec = table[i];
    if (spec.shortName != 0) {
      shortOptions += spec.shortName;
      if (spec.value == OptionSpec::Value::Required) shortOptions += ':';
      if (spec.value == OptionSpec::Value::Optional) shortOptions += "::";
    }
    longOptions.push_back(
        {spec.longName.data(), hasArgumentOf(spec.value), nullptr, getoptValueOf(spec, i)});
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
      const OptionSpec* spec = specOf(table, optopt);
      scan.error = typedLong || spec == nullptr || spec->shortName == 0
                       ? "option " + quotedLong(spec != nullptr ? spec->longName : "") +
                             " requires an argument"
                       : "option requires an argument -- '" + std::string(1, spec->shortName) + "'";
      return scan;
    }
    if (got == '?') {
      if (optopt == 0) {
        scan.error = unknownLongOption(last, table);
      } else if (const OptionSpec* spec = specOf(table, optopt); spec != nullptr) {
        scan.error = "option " + quotedLong(spec->longName) + " doesn't allow an argument";
      } else {
        scan.error = "invalid option -- '" + std::string(1, static_cast<char>(optopt)) + "'";
      }
      return scan;
    }
    const OptionSpec* spec = specOf(table, got);
    if (spec == nullptr) continue;  // not ours: getopt_long gives only what it was told
    GivenOption given{spec->id, {}, optarg != nullptr};
    if (optarg != nullptr) given.value = optarg;
    scan.options.push_back(std::move(given));
    if (spec->endsScan) return scan;
  }
  for (int i = optind; i < argc; ++i) scan.operands.emplace_back(argv[static_cast<std::size_t>(i)]);
  return scan;
}

}  // namespace logtaly
