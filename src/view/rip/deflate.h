// SPDX-License-Identifier: MIT
// Compressing bytes into a zlib stream (deflate, for a PNG file's image
// data): one block in the fixed Huffman codes, repeats found through a hash
// of their first three bytes and coded as copies of up to 258 bytes from up
// to 32 KiB back. Plain pictures, runs of few colours, shrink to a few
// percent; nothing needs a library.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace logtaly {

// The zlib stream (header, deflate data, Adler-32) of `data`.
std::string zlibCompress(std::span<const std::uint8_t> data);

}  // namespace logtaly
