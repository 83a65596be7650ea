// engine/device: the stand-ins for the phone's services. Each is an interface with a desktop
// implementation that records what it is asked, replaced in tests.
#pragma once

#include "engine/device/Analytics.h"
#include "engine/device/Attribution.h"
#include "engine/device/CrashReporting.h"
#include "engine/device/DesktopSocialLogin.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/DeviceRecord.h"
#include "engine/device/RemoteConfig.h"
#include "engine/device/SocialLogin.h"
