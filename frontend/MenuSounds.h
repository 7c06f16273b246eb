// The menus' sound effects. They go through the game's sound door
// (core/SoundApi.h), so tests can record them, and play only while effects
// are on. Main thread.
#pragma once

#include "core/Settings.h"
#include "core/SoundApi.h"

inline void PlayMenuSound(SoundId id) {
  if (g_SoundOn) GameSounds().Play(id);
}

// The confirmation of a button that leads on: menu1, then menu6.
inline void PlayConfirmSound() {
  PlayMenuSound(SoundId::Menu1);
  PlayMenuSound(SoundId::Menu6);
}
