// The user folders besides the data folder, by the XDG rules: downloads that can be fetched again
// under XDG_CACHE_HOME, the log under XDG_STATE_HOME (else ~/.cache/zuvu, ~/.local/state/zuvu).
// A data folder set by hand (a test's, --data-dir) takes both, so that one folder holds a run.
#pragma once

#include <string>

namespace engine {

std::string UserCachePath();
std::string UserStatePath();

}  // namespace engine
