// Builds the models of one car slot from its design (the models and the
// loaded designs: core/CarModels.h). Worker thread only, inside a loading job
// with the loader context current.
#pragma once

// Brings slot 0..3 in line with its wanted design (slot 0: the live car;
// slots 1..3: the racer's design and model), replacing only the part models
// that differ, then has the slot's paint baked by the main thread. The bake
// wait also ends when the game ends.
void LoadCarModels(int slot);
// LoadCarModels for each of `count` slots in turn, the same work in the same
// order for each slot, except that a slot's models load while the main thread
// still bakes the slot before: they touch neither the paint sources nor the
// design the bake reads.
void LoadCarModelsInTurn(const int* slots, int count);
