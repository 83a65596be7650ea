// framework/core: logics and modules, state machines, the scheduler and timer, the runtime
// configuration, the entry and the access point.
#pragma once

#include "framework/core/V.h"
#include "framework/core/VArgs.h"
#include "framework/core/VCallBackModule.h"
#include "framework/core/VConfig.h"
#include "framework/core/VDefine.h"
#include "framework/core/VEntry.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VLaunchVideo.h"
#include "framework/core/VLogic.h"
#include "framework/core/VModule.h"
#include "framework/core/VSlotMap.h"
#include "framework/core/VState.h"
#include "framework/core/VStateMachine.h"
#include "framework/core/VTimer.h"
