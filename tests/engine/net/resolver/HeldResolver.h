// Holds the lookups of names ending in ".held.invalid" (see HeldResolver.cpp).
#pragma once

namespace testing_support {

// From now on a lookup of a held name waits until ReleaseLookups; then it finds no such name.
void HoldLookups();
void ReleaseLookups();
// True once some lookup waits at the gate, false if none came within the time.
bool AwaitHeldLookup(double seconds);

}  // namespace testing_support
