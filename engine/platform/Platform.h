// engine/platform: application facts, system languages, files and directories.
#pragma once

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/SystemLanguage.h"
