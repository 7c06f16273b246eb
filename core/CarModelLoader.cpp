#include "core/CarModelLoader.h"

void LoadCarModels(int) {}
