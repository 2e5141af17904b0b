// SPDX-License-Identifier: MIT
// CP437, the PC character set: each byte's Unicode glyph, including the
// pictures of the control bytes 0x01-0x1F and 0x7F, so no byte ever reaches a
// terminal as a control character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace logtaly {

// The code point shown for a CP437 byte (0x00 shows as a blank).
char32_t cp437ToUnicode(unsigned char byte);

// The UTF-8 form of a byte's glyph.
std::string_view cp437ToUtf8(unsigned char byte);

// CP437 text as UTF-8, byte by byte as the screen shows it: control bytes
// become their pictures, so the result holds no control character.
std::string utf8FromCp437(std::string_view cp437Text);

// The CP437 byte for a code point, or -1 when it has none. Printable ASCII
// maps to itself.
int unicodeToCp437(char32_t codePoint);

// The length of the UTF-8 sequence that `lead` starts (1 to 4); 0 for a byte
// that starts none (a continuation byte, an overlong or out-of-range lead).
// A longer sequence's lead holds the code point's top bits in
// `lead & (0x7F >> length)`.
int utf8SequenceLength(unsigned char lead);

// The code point of the UTF-8 sequence that starts at `at` in `text`, in
// `code`; returns the sequence's length, or 0 when no whole sequence starts
// there (a continuation byte, a bad lead, a sequence cut short).
std::size_t utf8CodePointAt(std::string_view text, std::size_t at, char32_t& code);

// UTF-8 text (a command-line argument) in CP437: each character its CP437
// byte, "?" when CP437 has none or the bytes are not UTF-8.
std::string utf8ToCp437(std::string_view text);

}  // namespace logtaly
