// framework/ui: the panel manager, panels and their state machine, UI components and views, the
// view marker and the pointer event relay.
#pragma once

#include "framework/ui/VEventTriggerListener.h"
#include "framework/ui/VPanel.h"
#include "framework/ui/VPanelMachine.h"
#include "framework/ui/VPanelStates.h"
#include "framework/ui/VPoolUIComponent.h"
#include "framework/ui/VUIComponent.h"
#include "framework/ui/VUIModule.h"
#include "framework/ui/VView.h"
#include "framework/ui/VViewMarker.h"
