// The opponents' driving, tick by tick: Car::UpdateAI (simulation/Car.h) on
// g_Cars[1..3] follows the waypoint course with a slight weave, slows for the
// corners it sees ahead, brakes behind the nearest opponent in front, backs
// out when stuck and is stood up again when it stays stuck; the catch-up rule
// (simulation/OpponentRules.h) ties its pace to the player's progress.
//
// Threads: the worker thread only, inside the tick before the physics
// advances; g_AiWeavePhase belongs to it.
#pragma once

// One weave phase shared by the three opponents; each of them moves it on.
extern float g_AiWeavePhase;
