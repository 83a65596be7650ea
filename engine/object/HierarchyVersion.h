// A count of the changes that can change which canvas, canvas group or canvas scaler an object
// finds above it or on it: an object moved to another parent, and a component that marks its
// object (Component::marksObject) added, enabled, disabled or destroyed. What is worked out from
// the tree and kept stays good while the count stays the same.
#pragma once

#include <cstdint>

namespace engine::hierarchy {

inline uint64_t markedVersion = 1;

inline void NoteMarkedChange() {
    ++markedVersion;
}

}  // namespace engine::hierarchy
