// The screens of the game and the two words that say which one is up.
// g_Screen and g_NextScreen are written by the main thread only (the front
// end, the main loop's pause key, the race frame's finish) and read by the
// worker thread to choose its job, so both are atomics.
#pragma once

#include <atomic>
#include <cstdint>

enum class ScreenId : int32_t {
  Race = 0,
  MainMenu = 1,
  Options = 3,
  Graphics = 5,
  Audio = 6,
  Controls = 7,
  Career = 8,
  NewShow = 9,
  Garage = 10,
  Design = 11,
  Tuning = 14,
  CarMarket = 15,
  BodyKit = 16,
  Rims = 17,
  Optics = 18,
  Spoiler = 19,
  RigidFrame = 20,
  Hood = 21,
  Paint = 22,
  VinylOnTop = 23,
  VinylOnSide = 24,
  Profile = 29,
  Championship = 30,
  SelectTrack = 31,
  Loading = 32,
  Finish = 33,
  Results = 34,
  ResultsAwards = 35,
  Quit = 44,
  QuickRace = 50,
  RaceSeries = 60,
  Title = 100,
  Pause = 101,
};

extern std::atomic<ScreenId> g_Screen;      // the current screen
extern std::atomic<ScreenId> g_NextScreen;  // the requested screen; equals g_Screen when no switch runs

// How far the current screen still has to fade in: 1 as it starts, 0 from
// halfway on. The front end eases it every menu frame (main thread); the
// garage frame's bright pass darkens its glow with it, so it lives here below
// both.
extern float g_UiTransition;
