// SPDX-License-Identifier: MIT
// Options on a command line as GNU tools take them, parsed by the system's
// getopt_long: long options by any unambiguous abbreviation ("--vers"),
// short options bundled ("-qh"), a value as "--date=X" or "--date X", "--"
// to end them. A usage error is one line in the words GNU tools use
// ("unrecognized option '--frob'", "invalid option -- 'x'").
//
// Each program gives a table of its options; what an option means is the
// program's business, this only says which were given, in order.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace logtaly {

struct OptionRow {
  enum class Value {
    None,      // "--ice"
    Required,  // "--date=X" or "--date X" (or "-dX", "-d X")
    Optional,  // "--color" or "--color=X", never a separate argument
  };
  std::string_view longName;  // without "--"
  char shortName = 0;         // 0 for none
  Value value = Value::None;
  int id = 0;  // what the caller gets back; unique in the table
  // The option acts at once ("--help", "--version"): nothing after it is
  // looked at, not even an error.
  bool endsScan = false;
};

enum class OperandOrder {
  // Options stop at the first argument that is no option: what follows is
  // left as it stands (a command text of its own).
  OptionsFirst,
  // Options may stand anywhere among the operands, as most GNU tools take
  // them.
  Anywhere,
};

struct GivenOption {
  int id = 0;
  std::string value;
  bool hasValue = false;  // an Optional value was given
};

struct OptionScan {
  std::vector<GivenOption> options;  // in the order given
  std::vector<std::string> operands;
  // Not empty for a usage error: what was wrong, without the program's name
  // ("unrecognized option '--frob'").
  std::string error;
};

// Parses `arguments` (without the program's name). `programName` is only
// handed to getopt_long as the name it would print.
OptionScan scanOptions(std::string_view programName, const std::vector<std::string>& arguments,
                       std::span<const OptionRow> table, OperandOrder order);

}  // namespace logtaly
