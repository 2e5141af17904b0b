// SPDX-License-Identifier: MIT
// The program's standard output and standard error as files, and whether a
// standard stream is a terminal. Output goes through the usual buffer; error
// text is handed to the OS at once.
#pragma once

#include <memory>

#include "platform/files.h"

namespace logtaly {

// Writes to standard output. close() flushes and leaves the stream open for
// the exit handlers; write failures throw a Failure with the OS's reason.
std::unique_ptr<OutputFile> openStandardOutput();

// Writes to standard error, unbuffered: every write reaches the OS in order
// with the output.
std::unique_ptr<OutputFile> openStandardError();

// Reads standard input as a file, from where it stands; failures throw a
// Failure with the OS's reason.
std::unique_ptr<InputFile> openStandardInput();

bool standardOutputIsTerminal();
bool standardInputIsTerminal();

}  // namespace logtaly
