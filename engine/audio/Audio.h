// engine/audio: audio sources and the listener with their play time on the frame clock, and the
// back end interface (silent by default; the window's mixer lives in engine/audio/window).
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
