// The generator's jobs. Each writes its files under the base folder given and
// returns false when a file cannot be written. All output is deterministic.
// The generator runs on one thread, so its helpers keep no locks.
#pragma once

#include <string>

bool MakeTables(const std::string& base);        // menu.inf, career.inf, cars.ini, optica.ini, effects
bool MakeFonts(const std::string& base);         // textures 0 and 8, font1.ini, font2.ini
bool MakeTitleTextures(const std::string& base);   // splash, title backdrop, logo, bands
bool MakeWidgetTextures(const std::string& base);  // buttons, arrows, rings, panels, bars, cursor
bool MakeAtlasTextures(const std::string& base);   // cogs and emblems, banners, badges, plates, icons
bool MakeHudTextures(const std::string& base);   // heads-up display
bool MakeEffectTextures(const std::string& base);  // sprites, shadows, skid marks, clouds, driver
bool MakeObjectTextures(const std::string& base);  // shared trackside object colour and normal maps
bool MakeObjectModels(const std::string& base);    // objects/object{T}part{P}.sbm
bool MakeGarage(const std::string& base);          // garage/*.sbm and their textures
bool MakeSpareTextures(const std::string& base);   // small stand-ins for the entries nothing draws
bool MakeSounds(const std::string& base);        // sound/*.wav
bool MakeMusic(const std::string& base);         // music/*.wav

// "base/textures/texNN.tga" for interface texture n.
std::string UiTexturePath(const std::string& base, int n);
