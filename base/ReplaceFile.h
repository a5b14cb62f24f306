#pragma once

// Writing a file so that it appears only when complete: keyloom-dict's
// dictionaries and the window's saved results.

#include <string>
#include <string_view>

namespace keyloom {

// Writes the bytes to a temporary file beside the real target and renames
// it over the target.  A symbolic link stays a link: the file it leads to
// is replaced, keeping its permissions.  A FIFO, a device, a socket or a
// directory is refused and left alone.  On any failure the target is as it
// was and no temporary file is left; the FileError carries the system's
// reason (a full disk, a missing folder, a denied permission).
// SIGINT, SIGTERM and SIGHUP while it writes remove the temporary file
// before the program ends by the signal.
void ReplaceFile(const std::string& target, std::string_view bytes);

}  // namespace keyloom
