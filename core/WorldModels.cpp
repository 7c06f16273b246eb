/*
 * Defines the model pointers of both sets, null until something assigns them.
 */
#include "core/WorldModels.h"

MeshModel* g_GarageModels[k_GarageModelCount] = {};
MeshModel* g_WorldModels[k_WorldModelCount] = {};
MeshModel* g_WorldPhysicsModel = nullptr;
MeshModel* g_ObjectLayoutModel = nullptr;
