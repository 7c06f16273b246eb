/*
 * Defines the garage and race-world loaders as functions that return at once.
 */
#include "core/WorldLoaders.h"

void LoadRaceWorld(int) {}
void LoadGarage() {}
void LoadGarageModels() {}
