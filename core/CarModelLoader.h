// Builds the models of one car slot from its configuration. Worker thread
// only, inside a loading job with the loader context current.
#pragma once

void LoadCarModels(int slot);  // slot 0 to 3
