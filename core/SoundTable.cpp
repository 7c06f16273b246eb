// The sound table and the loads of the effects and the music.
#include "core/SoundTable.h"

#include "platform/AudioReverb.h"

// The sounds are defined ahead of the table because its rows hold their addresses, which are
// compile-time constants for globals. That is what lets the assertions below compare them while
// compiling.
Sound g_SoundEngine[3];
Sound g_SoundOpponentEngine[3];
Sound g_SoundCityEngine;
Sound g_SoundCrashLight;
Sound g_SoundCrashHeavy;
Sound g_SoundImpact[4][4];
// Each car slot has a source of its own, so gain, pitch and position can differ between cars even
// where the rows name the same file. Load reads that file again for each of those rows.
Sound g_SoundSkid[4];
Sound g_SoundCheckpoint;
Sound g_SoundGear;
Sound g_SoundNitro;
Sound g_SoundWind;
Sound g_SoundSignal[3];
Sound g_SoundAmbient;
Sound g_SoundMenu1;
Sound g_SoundMenu2;
Sound g_SoundMenu3;
Sound g_SoundMenu4;
Sound g_SoundMenu5;
Sound g_SoundMenu6;
Sound g_SoundMenu7;
Sound g_SoundMenu8;
Sound g_SoundMenu9;
Sound g_SoundMenu10;
// The music has no row in the table, since its file changes while the game runs. LoadMusic fills
// it and SoundOf reaches it by the id after the last row.
Sound g_Music;

namespace {
constexpr SoundPlacement k_World = SoundPlacement::World;
constexpr SoundPlacement k_Listener = SoundPlacement::Listener;
}  // namespace

// The race places its car, crash and impact sounds every tick or when it
// plays them; the others are never placed and ride on the listener.
constexpr SoundTableRow k_SoundTable[k_SoundEffectCount] = {
    {&g_SoundEngine[0], "base/sound/en0.wav", true, k_World},
    {&g_SoundEngine[1], "base/sound/en1.wav", true, k_World},
    {&g_SoundEngine[2], "base/sound/en2.wav", true, k_World},
    {&g_SoundOpponentEngine[0], "base/sound/en_ot0.wav", true, k_World},
    {&g_SoundOpponentEngine[1], "base/sound/en_ot1.wav", true, k_World},
    {&g_SoundOpponentEngine[2], "base/sound/en_ot2.wav", true, k_World},
    {&g_SoundCityEngine, "base/sound/en_city.wav", true, k_Listener},
    {&g_SoundCrashLight, "base/sound/cr0.wav", false, k_World},
    {&g_SoundCrashHeavy, "base/sound/cr1.wav", false, k_World},
    {&g_SoundImpact[0][0], "base/sound/crash0_0.wav", false, k_World},
    {&g_SoundImpact[0][1], "base/sound/crash0_1.wav", false, k_World},
    {&g_SoundImpact[0][2], "base/sound/crash0_2.wav", false, k_World},
    {&g_SoundImpact[0][3], "base/sound/crash0_3.wav", false, k_World},
    {&g_SoundImpact[1][0], "base/sound/crash1_0.wav", false, k_World},
    {&g_SoundImpact[1][1], "base/sound/crash1_1.wav", false, k_World},
    {&g_SoundImpact[1][2], "base/sound/crash1_2.wav", false, k_World},
    {&g_SoundImpact[1][3], "base/sound/crash1_3.wav", false, k_World},
    {&g_SoundImpact[2][0], "base/sound/crash2_0.wav", false, k_World},
    {&g_SoundImpact[2][1], "base/sound/crash2_1.wav", false, k_World},
    {&g_SoundImpact[2][2], "base/sound/crash2_2.wav", false, k_World},
    {&g_SoundImpact[2][3], "base/sound/crash2_3.wav", false, k_World},
    {&g_SoundImpact[3][0], "base/sound/crash3_0.wav", false, k_World},
    {&g_SoundImpact[3][1], "base/sound/crash3_1.wav", false, k_World},
    {&g_SoundImpact[3][2], "base/sound/crash3_2.wav", false, k_World},
    {&g_SoundImpact[3][3], "base/sound/crash3_3.wav", false, k_World},
    {&g_SoundSkid[0], "base/sound/st1.wav", true, k_World},
    {&g_SoundSkid[1], "base/sound/st2.wav", true, k_World},
    {&g_SoundSkid[2], "base/sound/st2.wav", true, k_World},
    {&g_SoundSkid[3], "base/sound/st2.wav", true, k_World},
    {&g_SoundCheckpoint, "base/sound/point.wav", false, k_World},
    {&g_SoundGear, "base/sound/gear.wav", false, k_World},
    {&g_SoundNitro, "base/sound/nitro.wav", false, k_World},
    {&g_SoundWind, "base/sound/wind.wav", true, k_World},
    {&g_SoundSignal[0], "base/sound/signal0.wav", false, k_Listener},
    {&g_SoundSignal[1], "base/sound/signal1.wav", false, k_Listener},
    {&g_SoundSignal[2], "base/sound/signal2.wav", false, k_Listener},
    {&g_SoundAmbient, "base/sound/ambient.wav", true, k_Listener},
    {&g_SoundMenu1, "base/sound/menu1.wav", false, k_Listener},
    {&g_SoundMenu2, "base/sound/menu2.wav", false, k_Listener},
    {&g_SoundMenu3, "base/sound/menu3.wav", false, k_Listener},
    {&g_SoundMenu4, "base/sound/menu4.wav", false, k_Listener},
    {&g_SoundMenu5, "base/sound/menu5.wav", false, k_Listener},
    {&g_SoundMenu6, "base/sound/menu6.wav", false, k_Listener},
    {&g_SoundMenu7, "base/sound/menu7.wav", false, k_Listener},
    {&g_SoundMenu8, "base/sound/menu8.wav", false, k_Listener},
    {&g_SoundMenu9, "base/sound/menu9.wav", false, k_Listener},
    {&g_SoundMenu10, "base/sound/menu10.wav", false, k_Listener},
};

// The rows must follow SoundId, which names them by number.
static_assert(k_SoundEffectCount == static_cast<int>(SoundId::Music));
// The count alone would not notice rows in the wrong order, so these checks pin chosen rows to
// their ids. Row 6 here follows the two engine groups of three; a row added or lost before it
// stops the build. A swap inside a group is not noticed.
static_assert(k_SoundTable[int(SoundId::CityEngine)].sound == &g_SoundCityEngine);
// The last cell of the grid is 9 + 3 * 4 + 3 = row 24, so this ties the end of the 16 impact rows
// to the helper's arithmetic.
static_assert(k_SoundTable[int(ImpactSound(3, 3))].sound == &g_SoundImpact[3][3]);
// The skids start at 25, which puts slot 3 in row 28, directly before the checkpoint sound.
static_assert(k_SoundTable[int(SkidSound(3))].sound == &g_SoundSkid[3]);
static_assert(k_SoundTable[int(SoundId::Wind)].sound == &g_SoundWind);
static_assert(k_SoundTable[int(SoundId::Ambient)].sound == &g_SoundAmbient);
static_assert(k_SoundTable[int(SoundId::Menu10)].sound == &g_SoundMenu10);

// Rows 0 to 46 are effects. SoundId::Music is 47, the first number past the table, and goes to
// g_Music, as would a larger number. The id's type is unsigned, so the row cannot be negative.
Sound& SoundOf(SoundId id) {
  int row = static_cast<int>(id);
  return row < k_SoundEffectCount ? *k_SoundTable[row].sound : g_Music;
}

void LoadSoundEffects() {
  for (const SoundTableRow& row : k_SoundTable) row.sound->Load(row.path, row.loop, row.placement);
}

// The placement must be given, because Load would otherwise place the music in the world. Load
// makes a new source with gain and pitch 1 and does not start it, so a level set earlier is lost
// and Play has to be called again.
void LoadMusic(const char* path) { g_Music.Load(path, true, SoundPlacement::Listener); }

void ReleaseAllSounds() {
  for (const SoundTableRow& row : k_SoundTable) row.sound->Release();
  g_Music.Release();
  // This comes last because Load connected the sources to the reverberation, and by now each of
  // them has been deleted. Releasing a sound that was never loaded does nothing, so this path also
  // serves after a partial start.
  AudioReverbRelease();
}
