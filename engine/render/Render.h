// The window side of the engine: the presenter that draws the UI, the off-screen target for
// screenshots, the desktop window and its input mapping.
#pragma once

#include "engine/render/FontLibrary.h"
#include "engine/render/ImGuiPass.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Presenter.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/Viewport.h"
#include "engine/render/Window.h"
#include "engine/render/WindowInput.h"
