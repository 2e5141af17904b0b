#include "config/text.h"

#include <cmath>
#include <cstring>

namespace logtaly {

std::string upperCase(std::string_view text) {
  std::string result(text);
  upperCaseInPlace(result);
  return result;
}

namespace {

// Upper-cases the sizeof(Bytes) bytes at `at`: a byte from a to z loses its
// 0x20 bit.
template <typename Bytes>
void upperCaseBlock(char* at) {
  Bytes bytes;
  std::memcpy(&bytes, at, sizeof bytes);
  const auto lower = static_cast<Bytes>(bytes - 'a' < 26);
  bytes -= lower & 0x20;
  std::memcpy(at, &bytes, sizeof bytes);
}

typedef unsigned char Bytes16 __attribute__((vector_size(16)));
typedef unsigned char Bytes8 __attribute__((vector_size(8)));

}  // namespace

void upperCaseInPlace(std::span<char> text) {
  // Whole blocks, then a last block that ends at the text's end and may
  // cover bytes done already: upper-casing them again changes nothing.
  char* const start = text.data();
  const std::size_t size = text.size();
  if (size >= sizeof(Bytes16)) {
    for (std::size_t i = 0; i + sizeof(Bytes16) <= size; i += sizeof(Bytes16)) {
      upperCaseBlock<Bytes16>(start + i);
    }
    if (size % sizeof(Bytes16) != 0) upperCaseBlock<Bytes16>(start + size - sizeof(Bytes16));
  } else if (size >= sizeof(Bytes8)) {
    upperCaseBlock<Bytes8>(start);
    upperCaseBlock<Bytes8>(start + size - sizeof(Bytes8));
  } else {
    for (char& c : text) c = upperCaseLetter(c);
  }
}

std::string trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

long roundHalfEven(double value) { return std::lrint(std::nearbyint(value)); }

std::string blanks(long count) { return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string(); }

}  // namespace logtaly
