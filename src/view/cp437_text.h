// Text from the command line (UTF-8) in CP437, for the fields of an ANSI art
// file: each character its CP437 byte, "?" when CP437 has none or the bytes
// are not UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace logtaly {

std::string utf8ToCp437(std::string_view text);

}  // namespace logtaly
