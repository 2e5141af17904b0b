// SPDX-License-Identifier: MIT
#include "base/text.h"

#include <cmath>
#include <cstring>

namespace logtaly {

std::string upperCase(std::string_view text) {
  std::string result(text);
  upperCaseInPlace(result);
  return result;
}

namespace {

typedef unsigned char Bytes16 __attribute__((vector_size(16)));
typedef unsigned char Bytes8 __attribute__((vector_size(8)));

// A byte from a to z loses its 0x20 bit.
template <typename Bytes>
Bytes upperCased(Bytes bytes) {
  const auto lower = static_cast<Bytes>(bytes - 'a' < 26);
  return bytes - (lower & 0x20);
}

template <typename Bytes>
Bytes load(const char* at) {
  Bytes bytes;
  std::memcpy(&bytes, at, sizeof bytes);
  return bytes;
}

template <typename Bytes>
void store(char* at, Bytes bytes) {
  std::memcpy(at, &bytes, sizeof bytes);
}

}  // namespace

void upperCaseInPlace(std::span<char> text) {
  // Whole blocks, then a last block that ends at the text's end and may cover
  // bytes done already: upper-casing them again changes nothing. The last
  // block is loaded first, as the text was, so the load does not wait for the
  // stores that overlap it.
  char* const start = text.data();
  const std::size_t size = text.size();
  if (size >= sizeof(Bytes16)) {
    char* const lastBlock = start + size - sizeof(Bytes16);
    const Bytes16 last = load<Bytes16>(lastBlock);
    for (std::size_t i = 0; i + sizeof(Bytes16) <= size; i += sizeof(Bytes16)) {
      store(start + i, upperCased(load<Bytes16>(start + i)));
    }
    store(lastBlock, upperCased(last));
  } else if (size >= sizeof(Bytes8)) {
    const Bytes8 first = load<Bytes8>(start);
    const Bytes8 last = load<Bytes8>(start + size - sizeof(Bytes8));
    store(start, upperCased(first));
    store(start + size - sizeof(Bytes8), upperCased(last));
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

std::string blanks(long count) {
  return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string();
}

}  // namespace logtaly
