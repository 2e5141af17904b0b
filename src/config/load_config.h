// SPDX-License-Identifier: MIT
// Loads the nine settings of a CFG file.
#pragma once

#include <string>

#include "config/config.h"
#include "platform/files.h"

namespace logtaly {

// Opens `cfgPath` as given (step 5), reads nine fields with readField (step 6),
// closes the file and derives the switches. Failures carry step 5 or 6.
Config loadConfig(FileSystem& files, const std::string& cfgPath);

}  // namespace logtaly
