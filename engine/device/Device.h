// engine/device: the stand-ins for the phone's services. Each is an interface with a desktop
// implementation that records what it is asked (and shows a small overlay where a person would
// expect one), replaced in tests.
#pragma once

#include "engine/device/Ads.h"
#include "engine/device/Analytics.h"
#include "engine/device/Attribution.h"
#include "engine/device/CrashReporting.h"
#include "engine/device/DesktopAds.h"
#include "engine/device/DesktopSocialLogin.h"
#include "engine/device/DesktopStoreBilling.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/DeviceOpener.h"
#include "engine/device/DeviceOverlay.h"
#include "engine/device/DeviceRecord.h"
#include "engine/device/RecordingAds.h"
#include "engine/device/RecordingStoreBilling.h"
#include "engine/device/RemoteConfig.h"
#include "engine/device/SocialLogin.h"
#include "engine/device/StoreBilling.h"
#include "engine/device/VideoPlayer.h"
