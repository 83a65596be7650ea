// A count of the changes that can change what a frame draws: a transform moved, turned or
// scaled; an object made, destroyed, moved in the tree, shown or hidden; a component added,
// enabled, disabled or destroyed; a drawn widget's, canvas', mask's or camera's setting; particles
// while they live. The window looks at its picture again only when the count has moved since it
// last did (or the screen, the language or the textures changed), so an idle screen costs the
// frame's logic alone. A setter that can change the picture and does not move the count leaves
// a stale picture on the screen: the scripted runs check for that (ZUVU_CHECK_PICTURE).
#pragma once

#include <cstdint>
#include <utility>

namespace engine::drawn {

inline uint64_t version = 1;
// The changes that can move only the world's sprites (a plain transform with no rectangle above
// it, a sprite renderer's setting there): a birds' flight off the screen. The window then
// compares the sprites on the screen and the canvases' places, not the whole picture.
inline uint64_t worldVersion = 1;

inline void NoteChange() {
    ++version;
}

inline void NoteWorldChange() {
    ++worldVersion;
}

// Gives the field the value; true when the two differed.
template <class T, class V>
bool Assign(T& field, V&& value) {
    if (field == value) return false;
    field = std::forward<V>(value);
    return true;
}

// Assign, moving the count when the field changed.
template <class T, class V>
void Set(T& field, V&& value) {
    if (Assign(field, std::forward<V>(value))) ++version;
}

}  // namespace engine::drawn
