/*
 * Prepares the globals that the player's update reads and puts them back to a no-race state
 * afterwards. A test lays a course, sets the opponents' progress and held keys, then calls
 * UpdateAt, which places the body and runs the update once. Time passes only through the tick
 * given there, as the simulator is not advanced.
 */
#include "tests/support/PlayerFixture.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/CarConfig.h"
#include "core/Input.h"
#include "core/Settings.h"
#include "physics/neRigidBody.h"
#include "simulation/Awards.h"
#include "simulation/PlayerUpdate.h"
#include "simulation/RaceFinish.h"
#include "simulation/SimulationTick.h"

void PlayerFixture::SetUp() {
  SetGameSounds(&sounds);
  // The player's sounds stop only with sound on; a test before may have left it off.
  soundOn_ = g_SoundOn;
  g_SoundOn = 1;
  // car refers to g_Cars[0], so this resets the global and drops values left by an earlier test.
  car = Car();
  car.slot = 0;
  car.position = 4;
  car.gear = 0;
  car.body = scene.AddBox({0, 0, 0}, {4, 1.5f, 2}, 1, 100.0f);
  g_PlayerRun = {};
  ResetRaceAwards();
  AdvanceAwards(0.0f, 1.0f);
  std::fill(std::begin(g_RaceAwardPoints), std::end(g_RaceAwardPoints), 0.0f);
  g_RaceLaps = 4;
  g_RaceNotStarted = 0;
  g_RaceFinished = 0;
  g_StatAcceleration = 1.0f;
  SetOpponentProgress(0, 0, 0);
  for (auto& key : g_KeyDown) key.store(0);
}

void PlayerFixture::TearDown() {
  for (auto& key : g_KeyDown) key.store(0);
  // Clears the global's body pointer while the scene still exists; the scene is destroyed after
  // TearDown.
  car = Car();
  for (int slot = 1; slot < k_CarCount; ++slot) g_Cars[slot].progress = 0.0f;
  g_PlayerRun = {};
  ResetRaceAwards();
  std::fill(std::begin(g_RaceAwardPoints), std::end(g_RaceAwardPoints), 0.0f);
  g_RaceNotStarted = 1;
  g_RaceFinished = 0;
  g_LastWaypoint = -1;
  g_SoundOn = soundOn_;
  SetGameSounds(nullptr);
}

neV3 PlayerFixture::OnCircle(float waypoint, int count, float radius) {
  // Of 8 waypoints on radius 100, number 2 is a quarter turn and lands at about (0, 0, -100). The
  // minus on z makes the loop counter-clockwise from above. A fractional waypoint lies on the arc,
  // not on the chord.
  float angle = 6.2831853f * waypoint / static_cast<float>(count);
  return {radius * std::cos(angle), 0.0f, -radius * std::sin(angle)};
}

void PlayerFixture::SetCircleCourse(int count, float radius, const std::vector<int>& checkpoints) {
  for (int w = 0; w < count; ++w) {
    g_Waypoints[w].position = OnCircle(static_cast<float>(w), count, radius);
    bool checkpoint = std::find(checkpoints.begin(), checkpoints.end(), w) != checkpoints.end();
    g_Waypoints[w].type = checkpoint ? WaypointType::Checkpoint : WaypointType::Plain;
  }
  // An index, not a count: 8 waypoints give 7, and -1 stands for no course.
  g_LastWaypoint = count - 1;
}

void PlayerFixture::SetOpponentProgress(float a, float b, float c) {
  g_Cars[1].progress = a;
  g_Cars[2].progress = b;
  g_Cars[3].progress = c;
}

void PlayerFixture::UpdateAt(const neV3& position, float tick) {
  car.body->SetPos(position);
  car.UpdatePlayer(tick);
}

void PlayerFixture::HoldKey(Control control, bool held) {
  // Goes through the binding table, so the test presses whichever key the control is bound to.
  g_KeyDown[g_KeyBindings[static_cast<int>(control)]].store(held ? 1 : 0);
}
