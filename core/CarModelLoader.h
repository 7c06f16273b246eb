// Builds the models of one car slot from its configuration. Worker thread
// only, inside a loading job with the loader context current. Until the car
// model loader lands, its body is a stand-in in core/StandIns.cpp.
#pragma once

#include "core/CarConfig.h"

void LoadCarModels(int slot);  // slot 0 to 3

// Per car slot, the design whose models and paint are loaded (written by the
// loader inside its job, read by the main thread once the job has ended).
extern CarConfig g_LoadedCarConfig[4];
