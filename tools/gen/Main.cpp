// The game data generator: velocade_gen OUTPUT_FOLDER writes every file of base/.
#include <cstdio>
#include <filesystem>

#include "tools/gen/CarData.h"
#include "tools/gen/Generate.h"
#include "tools/gen/WorldData.h"

std::string UiTexturePath(const std::string& base, int n) {
  char name[32];
  std::snprintf(name, sizeof name, "/textures/tex%02d.tga", n);
  return base + name;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velocade_gen OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string base = argv[1];
  std::error_code error;
  std::filesystem::create_directories(base, error);
  if (error) {
    std::fprintf(stderr, "velocade_gen: cannot create %s\n", base.c_str());
    return 1;
  }
  struct Job {
    const char* name;
    bool (*make)(const std::string&);
  };
  const Job jobs[] = {{"tables", MakeTables},
                      {"fonts", MakeFonts},
                      {"title textures", MakeTitleTextures},
                      {"widget textures", MakeWidgetTextures},
                      {"atlas textures", MakeAtlasTextures},
                      {"HUD textures", MakeHudTextures},
                      {"effect textures", MakeEffectTextures},
                      {"object textures", MakeObjectTextures},
                      {"object models", MakeObjectModels},
                      {"garage", MakeGarage},
                      {"spare textures", MakeSpareTextures},
                      {"sounds", MakeSounds},
                      {"music", MakeMusic},
                      {"cars", GenerateCarData},
                      {"race world", GenerateWorldData}};
  for (const Job& job : jobs)
    if (!job.make(base)) {
      std::fprintf(stderr, "velocade_gen: writing the %s failed\n", job.name);
      return 1;
    }
  return 0;
}
