// engine/particles: particle systems on a time model that tests read back exactly, and their
// renderer, which the presenter draws as textured quads.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
