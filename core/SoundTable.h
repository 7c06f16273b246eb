// Every sound of the game as a global Sound, the table that says which file
// fills each one, and the loads of start-up, exit and the music changes.
//
// Threads: LoadSoundEffects and ReleaseAllSounds belong to the main thread
// (start-up, and exit after the worker has ended); LoadMusic to the worker's
// loading jobs. Which thread may drive which sound: see Sound.
#pragma once

#include "core/Sound.h"
#include "core/SoundApi.h"

extern Sound g_SoundEngine[3];          // the player's engine layers
extern Sound g_SoundOpponentEngine[3];  // engines of cars 1, 2 and 3
extern Sound g_SoundCityEngine;         // background traffic, only after a pause
extern Sound g_SoundCrashLight;
extern Sound g_SoundCrashHeavy;
extern Sound g_SoundImpact[4][4];  // trackside objects struck, [row][column]
extern Sound g_SoundSkid[4];       // by car slot; slots 1..3 are separate sources of one file
extern Sound g_SoundCheckpoint;
extern Sound g_SoundGear;
extern Sound g_SoundNitro;
extern Sound g_SoundWind;
extern Sound g_SoundSignal[3];  // loaded and released, never played
extern Sound g_SoundAmbient;
extern Sound g_SoundMenu1;  // confirm; opening the pause screen
extern Sound g_SoundMenu2;  // hover; bump at the end of a list
extern Sound g_SoundMenu3;  // cursor moves
extern Sound g_SoundMenu4;  // a key was bound; button actions
extern Sound g_SoundMenu5;  // refusal
extern Sound g_SoundMenu6;  // confirm, with menu1
extern Sound g_SoundMenu7;  // a screen has settled; opening the pause screen
extern Sound g_SoundMenu8;  // switch to the loading screen
extern Sound g_SoundMenu9;  // start signal
extern Sound g_SoundMenu10; // countdown beep
extern Sound g_Music;       // the menu music or one race track

struct SoundTableRow {
  Sound* sound;
  const char* path;
  bool loop;
  SoundPlacement placement;
};

// The 47 effects in the order they are loaded and released; the row of a
// SoundId is its number.
inline constexpr int k_SoundEffectCount = 47;
extern const SoundTableRow k_SoundTable[k_SoundEffectCount];

inline constexpr const char* k_MenuMusicPath = "base/music/menu.wav";
inline constexpr int k_RaceMusicCount = 4;
// Race track n (1..4) is entry n - 1.
inline constexpr const char* k_RaceMusicPaths[k_RaceMusicCount] = {
    "base/music/1.wav", "base/music/2.wav", "base/music/3.wav", "base/music/4.wav"};

// The Sound a SoundId names (Music is g_Music).
Sound& SoundOf(SoundId id);

// Loads every effect of the table in its order. A missing file leaves its
// sound silent.
void LoadSoundEffects();

// Replaces the music with the file at path, looping and riding on the
// listener. The main thread may play or pause the music meanwhile.
void LoadMusic(const char* path);

// Releases the effects in table order, then the music, then the listener
// room the sources sent to; the sound context may be destroyed afterwards.
void ReleaseAllSounds();
