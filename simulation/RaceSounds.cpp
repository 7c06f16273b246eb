#include "simulation/RaceSounds.h"

#include <iterator>

#include "core/SoundTable.h"

namespace {

// The race's looped sounds; the pause keeps the nitro sound, which it never
// resumes, so it is the last entry.
Sound* const k_RaceLoops[] = {
    &g_SoundSkid[0],          &g_SoundSkid[1],          &g_SoundSkid[2],      &g_SoundSkid[3],
    &g_SoundEngine[0],        &g_SoundEngine[1],        &g_SoundEngine[2],    &g_SoundOpponentEngine[0],
    &g_SoundOpponentEngine[1], &g_SoundOpponentEngine[2], &g_SoundCityEngine, &g_SoundWind,
    &g_SoundAmbient,          &g_SoundNitro};
constexpr size_t k_PausedLoopCount = std::size(k_RaceLoops) - 1;
static_assert(std::size(k_RaceLoops) == 14);

}  // namespace

void StopRaceSounds() {
  for (Sound* sound : k_RaceLoops) sound->Stop();
}

void PauseRaceSounds() {
  for (size_t i = 0; i < k_PausedLoopCount; ++i) k_RaceLoops[i]->Pause();
}

void ResumeRaceSounds() {
  for (size_t i = 0; i < k_PausedLoopCount; ++i) k_RaceLoops[i]->Play();
}
