// SPDX-License-Identifier: MIT
#include "scan/line_end_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define LOGTALY_HAVE_AVX2_PATH 1
#endif

namespace logtaly {

namespace {

// True iff the key starts at `q` and an LF, or a CR and an LF, follow it.
// REQUIRES: q + key.size() < n.
// Compares byte by byte rather than calling memcmp, so the wide registers of
// the search loop survive a candidate.
inline bool keyEndsLineAt(const char* p, std::size_t n, std::size_t q, std::string_view key) {
  const std::size_t after = q + key.size();
  for (std::size_t k = 0; k < key.size(); ++k) {
    if (p[q + k] != key[k]) return false;
  }
  if (p[after] == '\n') return true;
  return p[after] == '\r' && after + 1 < n && p[after + 1] == '\n';
}

// The first position from `q` on where the key ends a line, or n. Positions
// past `lastStart` leave no room for the line end after the key.
std::size_t findKeyByBytes(const char* p, std::size_t n, std::size_t q, std::size_t lastStart,
                           std::string_view key) {
  const char first = key.front();
  const char last = key.back();
  for (; q <= lastStart; ++q) {
    if (p[q] == first && p[q + key.size() - 1] == last && keyEndsLineAt(p, n, q, key)) return q;
  }
  return n;
}

std::size_t countLfByBytes(const char* p, std::size_t n) {
  return static_cast<std::size_t>(std::count(p, p + n, '\n'));
}

#ifdef LOGTALY_HAVE_AVX2_PATH

constexpr std::size_t LANES = 32;

// All ones at each of the 32 positions from `p` where the key's first byte
// starts and its last byte ends the key.
__attribute__((target("avx2"), always_inline)) inline __m256i keyHits(const char* p,
                                                                      std::size_t tailOffset,
                                                                      __m256i first, __m256i last) {
  const __m256i heads = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i tails = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + tailOffset));
  return _mm256_and_si256(_mm256_cmpeq_epi8(heads, first), _mm256_cmpeq_epi8(tails, last));
}

// The key's first and last bytes, compared at 32 positions at once, let only
// a few positions through to the full test.
__attribute__((target("avx2"))) std::size_t findKeyAvx2(const char* p, std::size_t n,
                                                        std::size_t lastStart,
                                                        std::string_view key) {
  const __m256i first = _mm256_set1_epi8(key.front());
  const __m256i last = _mm256_set1_epi8(key.back());
  const std::size_t tailOffset = key.size() - 1;
  std::size_t q = 0;
  // Two blocks of positions a round: one test of both for the usual case of
  // no candidate.
  for (; q + 2 * LANES - 1 <= lastStart; q += 2 * LANES) {
    const __m256i low = keyHits(p + q, tailOffset, first, last);
    const __m256i high = keyHits(p + q + LANES, tailOffset, first, last);
    if (_mm256_testz_si256(_mm256_or_si256(low, high), _mm256_or_si256(low, high))) continue;
    auto bits = static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(low))) |
                static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(high))) << 32;
    for (; bits != 0; bits &= bits - 1) {
      const std::size_t at = q + static_cast<std::size_t>(__builtin_ctzll(bits));
      if (keyEndsLineAt(p, n, at, key)) return at;
    }
  }
  return findKeyByBytes(p, n, q, lastStart, key);
}

__attribute__((target("avx2"))) std::size_t countLfAvx2(const char* p, std::size_t n) {
  const __m256i lf = _mm256_set1_epi8('\n');
  std::size_t count = 0;
  std::size_t i = 0;
  while (n - i >= LANES) {
    // Each byte lane counts to at most 255 before the lanes are summed.
    const std::size_t rounds = std::min<std::size_t>((n - i) / LANES, 255);
    __m256i sums = _mm256_setzero_si256();
    for (std::size_t r = 0; r < rounds; ++r, i += LANES) {
      const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
      sums = _mm256_sub_epi8(sums, _mm256_cmpeq_epi8(bytes, lf));
    }
    const __m256i wide = _mm256_sad_epu8(sums, _mm256_setzero_si256());
    count +=
        static_cast<std::size_t>(_mm256_extract_epi64(wide, 0) + _mm256_extract_epi64(wide, 1) +
                                 _mm256_extract_epi64(wide, 2) + _mm256_extract_epi64(wide, 3));
  }
  return count + countLfByBytes(p + i, n - i);
}

bool haveAvx2() {
  static const bool have = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return have;
}

#endif

std::size_t findKeyAtLineEnd(const char* p, std::size_t n, std::string_view key) {
  if (n <= key.size()) return n;
  const std::size_t lastStart = n - key.size() - 1;
#ifdef LOGTALY_HAVE_AVX2_PATH
  if (haveAvx2()) return findKeyAvx2(p, n, lastStart, key);
#endif
  return findKeyByBytes(p, n, 0, lastStart, key);
}

std::size_t countLf(const char* p, std::size_t n) {
#ifdef LOGTALY_HAVE_AVX2_PATH
  if (haveAvx2()) return countLfAvx2(p, n);
#endif
  return countLfByBytes(p, n);
}

}  // namespace

std::optional<KeyedLine> findLineEndingIn(std::span<const char> bytes, std::string_view key) {
  const char* p = bytes.data();
  const std::size_t q = findKeyAtLineEnd(p, bytes.size(), key);
  if (q == bytes.size()) return std::nullopt;
  const auto* previousEnd = static_cast<const char*>(memrchr(p, '\n', q));
  KeyedLine line;
  line.start = previousEnd == nullptr ? 0 : static_cast<std::size_t>(previousEnd - p) + 1;
  line.length = q + key.size() - line.start;
  line.next = q + key.size() + (p[q + key.size()] == '\n' ? 1 : 2);
  return line;
}

std::size_t countLineEnds(std::span<const char> bytes) {
  return countLf(bytes.data(), bytes.size());
}

}  // namespace logtaly
