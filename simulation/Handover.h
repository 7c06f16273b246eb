// The race results that pass from the worker's tick to the main thread's race
// frame. Each quantity exists three times:
//   - the simulation side, written freely during the tick (worker);
//   - the hand-over buffer (g_Handover...), written only at the end of the
//     tick (worker, before it flips g_SimDone);
//   - the render copy (g_Render...), written only by TakeRaceHandover at the
//     start of the race frame (main thread, before it flips g_FrameTaken).
// The lock-step keeps writer and reader of each stage apart, so the worker may
// read the render copies during its tick and drawing reads nothing else. The
// culling's cell lists and the sun's matrices pass the same way beside these
// (render/RaceCulling.h); the car fields' three stages live in the car record.
// Every buffer is a fixed global: nothing is allocated per tick.
#pragma once

#include <cstdint>

#include "core/VecMath.h"
#include "physics/neMath.h"
#include "simulation/Car.h"

inline constexpr int32_t k_HeavyVehicleSlots = 4;

// What the drawing needs of a heavy vehicle beside its matrix; a slot without
// a body is drawn not at all.
struct HeavyVehicleView {
  uint8_t hasBody = 0;
  int32_t bodyType = 0;
  float wheelOffset[4] = {};
};

// ---- Simulation side (worker) ----------------------------------------------------
extern float g_SpeedFovFactor;                       // 0..1, widens the view with speed

// ---- Hand-over buffers (worker writes at the end of the tick) --------------------
extern neV3 g_HandoverCamEye;
extern neV3 g_HandoverCamCentre;
extern neV3 g_HandoverCamUp;
extern neV3 g_HandoverCamDir;
extern float g_HandoverSpeedFovFactor;
extern float g_HandoverNitroFade;
extern Matrix4 g_HandoverCarMatrix[k_CarCount];
extern Matrix4 g_HandoverHeavyVehicleMatrix[k_HeavyVehicleSlots];
extern HeavyVehicleView g_HandoverHeavyVehicleView[k_HeavyVehicleSlots];
extern float g_HandoverAwardBannerTimer;
extern int32_t g_HandoverAwardCode;
extern float g_HandoverTick;

// ---- Render copies (main thread writes in TakeRaceHandover) ----------------------
extern neV3 g_RenderCamEye;
extern neV3 g_RenderCamCentre;
extern neV3 g_RenderCamUp;
extern neV3 g_RenderCamDir;
extern float g_RenderSpeedFovFactor;
extern float g_RenderNitroFade;
extern Matrix4 g_RenderCarMatrix[k_CarCount];
extern Matrix4 g_RenderHeavyVehicleMatrix[k_HeavyVehicleSlots];
extern HeavyVehicleView g_RenderHeavyVehicleView[k_HeavyVehicleSlots];
extern float g_RenderAwardBannerTimer;
extern int32_t g_RenderAwardCode;
extern float g_RenderTick;  // hundredths of a second: the time base of race drawing

// ---- Pure pieces (any thread) -----------------------------------------------------
// A body transform as a column-major matrix: the rotation in the upper 3x3,
// the position in the last column, the last row 0, 0, 0, 1.
Matrix4 BodyMatrix(const neT3& transform);
// The heavy-vehicle slots the drawing handles, in order: below
// g_HeavyVehicleCount (at most four) and handed over with a body. Main thread.
int32_t ShownHeavyVehicles(int32_t slots[k_HeavyVehicleSlots]);

// ---- The tick's hand-over (worker, inside the tick) ------------------------------
// The camera, speed factor and nitro fade, the car and heavy-vehicle transforms (a slot
// without a body keeps its last matrix), the awake trackside objects' poses and
// each car's live fields into its simulation copies.
void HandOverTickResults();
// Last of the tick: the banner's award and time left, and the tick itself.
void HandOverBannerAndTick(float tick);

// ---- Race start (worker, the last step of the race-world load) -------------------
// Fills the hand-over buffers and render copies that the first tick reads
// before any frame has taken one: the car matrices from the start grid and
// the camera where the chase camera stands at the start heading, so no stale
// value of an earlier race or the garage reaches the first tick. Also sets
// the tick's copies to 0 and lists no trackside object as awake, so all are
// drawn at rest.
void PrimeRaceHandover();

// ---- The race frame's copy step (main thread) -------------------------------------
// Every hand-over buffer here into its render copy, in a fixed order after
// the culling's (TakeCullingHandover): camera, speed factor, nitro fade, car
// and heavy-vehicle matrices, the awake trackside objects' poses, each car's
// field copies, banner timer, award code and tick.
void TakeRaceHandover();
