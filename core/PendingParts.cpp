#include "core/PendingParts.h"

void HeavyVehicle::ApplyForces(neRigidBodyController*) {}
