// engine/routine: routines over several frames and the scheduler that runs them.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
