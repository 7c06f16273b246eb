#include "simulation/RaceSounds.h"

void PauseRaceSounds() {}
