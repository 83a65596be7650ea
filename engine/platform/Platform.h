// engine/platform: application facts, machine facts and quality levels, the layer-collision
// matrix, system languages, files and directories.
#pragma once

#include "engine/platform/Application.h"
#include "engine/platform/BoxTriggers.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/platform/Files.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/SystemLanguage.h"
