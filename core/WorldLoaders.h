// The race world and garage loaders. Worker thread only, inside a loading job
// with the loader context current. Until the race-world loader lands, their
// bodies are stand-ins in core/StandIns.cpp that load nothing.
#pragma once

void LoadRaceWorld(int track);  // track 1 to 30: replaces the garage by the race world
void LoadGarage();              // tears the race down and brings the garage back
void LoadGarageModels();        // the four garage models, also for the initial load
