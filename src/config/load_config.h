// SPDX-License-Identifier: MIT
// Loads the nine settings of a CFG file.
#pragma once

#include <string>

#include "config/config.h"
#include "platform/files.h"

namespace logtaly {

// Opens `cfgPath` as given, reads nine fields with readField, closes the file
// and derives the switches. A failure carries Step::OpenCfgFile or
// Step::ReadCfgFile.
Config loadConfig(FileSystem& files, const std::string& cfgPath);

}  // namespace logtaly
