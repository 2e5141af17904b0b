// Files this process has made for the time of one write (temporary files and
// lock files), so that a run stopped by a signal removes them. Fixed slots,
// so the signal handler reads them without locks or allocation.
#pragma once

#include <string>

namespace logtaly {

void registerPendingFile(const std::string& path);
void unregisterPendingFile(const std::string& path);
bool isPendingFile(const std::string& path);

// Removes every registered file; safe in a signal handler.
void removePendingTemporaryFiles() noexcept;

}  // namespace logtaly
