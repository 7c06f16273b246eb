// Stand-ins for pieces whose owners have not landed yet. Each goes away when
// its owner's file arrives, and the includes then point there.
#pragma once

class neRigidBodyController;

// The heavy vehicle's record, reduced to what its controller callback calls.
// Nothing gives a heavy vehicle a body, so nothing calls it.
struct HeavyVehicle {
  void ApplyForces(neRigidBodyController* controller);
};
