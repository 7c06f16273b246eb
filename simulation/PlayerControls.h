// The player's controls and engine as arithmetic: the five race keys of a
// tick, the automatic gearbox's thresholds, the drive and brake forces, the
// steering, the revs and the mix of the three engine layers. Pure functions
// (ReadPlayerKeys reads the shared key state); any thread.
#pragma once

#include <cstdint>

struct PlayerKeys {
  bool steerLeft = false;
  bool steerRight = false;
  bool accelerate = false;
  bool brake = false;  // also reverses, once armed
  bool nitro = false;
};
// The bound keys as they are held now; read once per tick.
PlayerKeys ReadPlayerKeys();

inline constexpr int32_t k_ReverseGear = -1;
inline constexpr int32_t k_TopGear = 5;
inline constexpr float k_RpmIdle = 1000.0f;
inline constexpr float k_RpmLimit = 7500.0f;
inline constexpr float k_NitroBoost = 1.35f;  // drive force factor while nitro burns

// Under throttle: up a gear once the speed reaches the next gear's threshold,
// down once it falls below the lower one. Neutral and reverse start from 1.
int32_t ThrottleGear(int32_t gear, float speed);
// The drive force in a forward gear for accel = rating x 1.35; nitro's boost
// acts from second gear on; never above 160.
float ThrottleForce(int32_t gear, float accel, float boost);
// A force of `magnitude` against the motion (positive pushes forward), eased
// to magnitude x sqrt(speed) below speed 1.
float ForceAgainstMotion(float speed, bool movingBackward, float magnitude);
// The steering angle after a tick: it grows toward the held side, faster the
// farther it is turned, up to 0.7; a change of side starts from 0; no key
// centres it at once. Left wins when both are held.
float SteerAfterTick(float steer, bool left, bool right, float tick);
// Engine revs by gear and speed, with the launch wheelspin's extra revs in
// first and reverse, within 1000..7500.
float EngineRevs(int32_t gear, float speed, float wheelspin);

struct EngineMix {
  float gain[3];
  float pitch;
};
// The three engine layers' gains and their common pitch for the shown revs,
// the car's speed and the gear-change fade.
EngineMix EngineLayerMix(float rpmShown, float speed, float soundFade);
