// The course markers: a pulsing sprite over the player's next checkpoint and
// arrow signs beside the course where it turns, both pulsing with one phase.
//
// Main thread, in the effects pass of the car drawing while the race runs
// (no program bound). Reads the course, which the race load wrote, the
// player's relaxed nextCheckpoint and g_FrameTicks as whole values.
#pragma once

#include <cstdint>

#include "core/DataTables.h"
#include "core/VecMath.h"

extern float g_MarkerPulsePhase;  // radians, within one period; kept between frames

// Pure: the phase after a frame of `ticks`, kept within 0..2 pi so it never
// loses precision however long the game runs.
float AdvanceMarkerPulse(float phase, float ticks);
// Pure: the pulse at a phase: q scales the marker (3 q, 3.0..3.6) and the
// signs, s (0..1) tints the signs.
struct MarkerPulse {
  float q, s;
};
MarkerPulse MarkerPulseAt(float phase);

// Pure: the sign standing beside waypoint i of a course of waypoints
// 0..last: the four corners of its quad with texture (0, 0), (1, 0), (1, 1),
// (0, 1), facing along the course toward the next waypoint (waypoint 0 after
// the last) at 11.5 to the turn's side and 4 up. False for a waypoint without
// a sign and for one whose next waypoint lies straight above or below it.
struct SignQuad {
  Vector3 corners[4];
};
bool ArrowSign(const Waypoint* waypoints, int32_t last, int32_t i, float q, SignQuad& out);

// The checkpoint marker (texture 40; nothing for a checkpoint index outside
// the course) and the signs (texture 44); restores the state.
void DrawCourseMarkers();
