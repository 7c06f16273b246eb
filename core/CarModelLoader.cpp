/*
 * Defines four zeroed designs and a LoadCarModels that returns at once.
 */
#include "core/CarModelLoader.h"

CarConfig g_LoadedCarConfig[4];

void LoadCarModels(int) {}
