// SPDX-License-Identifier: MIT
// A text line read sixteen bytes at a time by the page's and the ANSI art's
// writers: the line is copied into a block with sixteen "@" after it, so a
// read of sixteen bytes from anywhere in the line stays in the block, and a
// scan for the next "@" stops at the line's end at the latest. Each scan
// copies the sixteen bytes to the output as it reads them (the output has
// room for them: its writer reserved it) and returns a bit for each byte it
// stops at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace logtaly {

constexpr std::size_t SCAN_BLOCK = 16;

class PaddedLine {
 public:
  // The copy of `line`, followed by SCAN_BLOCK "@".
  const char* copy(std::string_view line) {
    if (line.size() + SCAN_BLOCK > capacity_) {
      capacity_ = (line.size() + SCAN_BLOCK) * 2;
      bytes_.reset(new char[capacity_]);
    }
    std::memcpy(bytes_.get(), line.data(), line.size());
    std::memset(bytes_.get() + line.size(), '@', SCAN_BLOCK);
    return bytes_.get();
  }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t capacity_ = 0;
};

// Copies the sixteen bytes at `at` to `out`; a bit for each that is not
// printable ASCII, is one of the page's specials (& < > " ') or is an "@".
inline std::uint32_t copyPagePlain(const char* at, char* out) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
  // Signed: the bytes from 0x80 up are below 0x20 too.
  __m128i stops = _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20));
  stops = _mm_or_si128(stops, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F)));
  stops = _mm_or_si128(stops, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('@')));
  stops = _mm_or_si128(stops, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')));
  // "&" and "'" differ in their lowest bit only, "<" and ">" in the next.
  stops = _mm_or_si128(stops,
                       _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(1)), _mm_set1_epi8('\'')));
  stops = _mm_or_si128(stops,
                       _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(2)), _mm_set1_epi8('>')));
  return static_cast<std::uint32_t>(_mm_movemask_epi8(stops));
#else
  std::memcpy(out, at, SCAN_BLOCK);
  std::uint32_t stops = 0;
  for (std::size_t i = 0; i < SCAN_BLOCK; ++i) {
    const unsigned char byte = static_cast<unsigned char>(at[i]);
    const bool stop = byte < 0x20 || byte >= 0x7F || byte == '@' || byte == '&' || byte == '<' ||
                      byte == '>' || byte == '"' || byte == '\'';
    stops |= static_cast<std::uint32_t>(stop) << i;
  }
  return stops;
#endif
}

// Copies the sixteen bytes at `at` to `out`, each control byte (0x00-0x1F,
// 0x7F) as "?"; a bit for each "@", and in `blanks` a bit for each blank.
inline std::uint32_t copyArtBytes(const char* at, char* out, std::uint32_t& blanks) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  // Signed: 0x00-0x1F are the bytes above -1 and below 0x20.
  const __m128i controls = _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-1)),
                                                      _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20))),
                                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F)));
  const __m128i shown =
      _mm_or_si128(_mm_andnot_si128(controls, bytes), _mm_and_si128(controls, _mm_set1_epi8('?')));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), shown);
  blanks = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '))));
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('@'))));
#else
  std::uint32_t marks = 0;
  blanks = 0;
  for (std::size_t i = 0; i < SCAN_BLOCK; ++i) {
    const unsigned char byte = static_cast<unsigned char>(at[i]);
    out[i] = byte < 0x20 || byte == 0x7F ? '?' : at[i];
    marks |= static_cast<std::uint32_t>(byte == '@') << i;
    blanks |= static_cast<std::uint32_t>(byte == ' ') << i;
  }
  return marks;
#endif
}

}  // namespace logtaly
