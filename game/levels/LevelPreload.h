// The preload of a level now sits in the base, so the loading screens below the level screens can
// use it; this name is kept only while the event panels still include it here.
#pragma once

#include "game/base/LevelPreload.h"
