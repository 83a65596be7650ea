// engine/device: the stand-ins for the phone's services. So far: social login.
#pragma once

#include "engine/device/DesktopSocialLogin.h"
#include "engine/device/SocialLogin.h"
