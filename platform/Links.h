#pragma once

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
std::optional<std::string> followLinks(std::string path);
