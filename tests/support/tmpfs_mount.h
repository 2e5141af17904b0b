// SPDX-License-Identifier: MIT
// A tmpfs mounted on a test's directory for as long as the object lives, to
// be made anew as a machine's boot makes its tmpfs: with the same device and
// the same inode numbers for files made in the same order.
#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace logtaly::testing {

class TmpfsMount {
 public:
  explicit TmpfsMount(std::string directory) : directory_(std::move(directory)) { mount(); }
  ~TmpfsMount() {
    if (mounted_) ::umount(directory_.c_str());
  }
  TmpfsMount(const TmpfsMount&) = delete;
  TmpfsMount& operator=(const TmpfsMount&) = delete;

  bool mounted() const { return mounted_; }
  // Why it could not be mounted.
  const std::string& why() const { return why_; }
  // Unmounted (all in it gone) and mounted empty again.
  bool remount() {
    if (mounted_ && ::umount(directory_.c_str()) == 0) mounted_ = false;
    return !mounted_ && mount();
  }

 private:
  bool mount() {
    mounted_ = ::mount("logtaly-test", directory_.c_str(), "tmpfs", 0, "size=16m,mode=0755") == 0;
    if (!mounted_) why_ = std::strerror(errno);
    return mounted_;
  }

  std::string directory_;
  bool mounted_ = false;
  std::string why_;
};

}  // namespace logtaly::testing
