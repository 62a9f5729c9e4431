#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// The file that `path` names once its symbolic links are followed, link by
// link (a link's relative target counts from the link's own directory); a
// link to a missing file yields that file. Nothing for a loop, a chain too
// long, or a link that may not be followed: in a shared sticky directory such
// as /tmp, a link that belongs neither to the player nor to the directory's
// owner (the rule the kernel applies with fs.protected_symlinks), so that a
// link planted by someone else cannot steer a save or a transcript onto
// another file of the player's.
//
// A descriptor of the program's own that is a pipe or a socket (/dev/fd/N,
// /proc/self/fd/N: `--transcript >(tee log)`, /dev/stdout in a pipe) has no
// file to lead to: its link is the path returned.
std::optional<std::string> followLinks(std::string path);

// The descriptor N when `path` is /dev/fd/N, /proc/self/fd/N or
// /proc/<this process>/fd/N.
std::optional<int> inheritedDescriptor(const std::string& path);

// Whether a file at `path` that belongs to `owner` may be used by the rule
// for links above (the rule the kernel applies to regular files and FIFOs
// with fs.protected_regular and fs.protected_fifos): in a shared sticky
// directory only what belongs to the player or to the directory's owner.
bool mayUseInDirectory(const std::string& path, uid_t owner);
