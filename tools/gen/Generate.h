// The generator's jobs, one per part of base/ (the README beside this file
// maps every folder of base/ to its job). Each writes only its own files
// under the base folder given and returns false when a file cannot be
// written. The output depends on nothing but the code, so the jobs run at
// once on threads of their own: a job keeps its state to itself, and what
// jobs share is constant or made once before any job reads it.
#pragma once

#include <string>

bool MakeTables(const std::string& base);          // menu.inf, career.inf, cars.ini, optica.ini, effects/
bool MakeFonts(const std::string& base);           // textures 0 and 8, font1.ini, font2.ini
bool MakeTitleTextures(const std::string& base);   // splash, title backdrop, logo, bands
bool MakeWidgetTextures(const std::string& base);  // buttons, arrows, rings, panels, bars, cursor
bool MakeAtlasTextures(const std::string& base);   // cogs and emblems, banners, badges, plates, icons
bool MakeHudTextures(const std::string& base);     // heads-up display
bool MakeEffectTextures(const std::string& base);  // sprites, shadows, skid marks, clouds, driver
bool MakeObjectTextures(const std::string& base);  // shared trackside object colour and normal maps
bool MakeObjectModels(const std::string& base);    // objects/object{T}part{P}.sbm
bool MakeGarage(const std::string& base);          // garage/*.sbm and their textures
bool MakeSpareTextures(const std::string& base);   // small stand-ins for the entries nothing draws
bool MakeSounds(const std::string& base);          // sound/*.wav
bool MakeMusic(const std::string& base);           // music/*.wav
// cars/: six body families with all their part models, textures and paint
// sources, the wheels, and the vinyls.
bool MakeCars(const std::string& base);
// world/: the five drawn layers and their textures, the drivable terrain,
// the quadtree file, the thirty courses and their trackside object layouts.
bool MakeWorld(const std::string& base);
// The course table (track, length, corners, longest bend, height range,
// character and a line describing it) printed to stdout.
void PrintCourseTable();

// "base/textures/texNN.tga" for interface texture n.
std::string UiTexturePath(const std::string& base, int n);
