#include "simulation/RaceSounds.h"

// ==== Stand-in until the race sounds land: there are none to pause or resume ====
void PauseRaceSounds() {}
void ResumeRaceSounds() {}
