// The game data generator: velocade_gen [--jobs N] OUTPUT_FOLDER writes every
// file of base/, running its jobs on N threads (by default one per core);
// velocade_gen --courses prints the table of the courses it lays.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "tools/gen/Generate.h"
#include "tools/gen/common/JobPool.h"

// Pads the number to two digits, so 8 becomes tex08.tga and 21 becomes tex21.tga.
std::string UiTexturePath(const std::string& base, int n) {
  char name[32];
  std::snprintf(name, sizeof name, "/textures/tex%02d.tga", n);
  return base + name;
}

namespace {

// Returns status 2 for a bad command line, which callers can tell from 1, a failed run.
int Usage() {
  std::fprintf(stderr, "usage: velocade_gen [--jobs N] OUTPUT_FOLDER | --courses\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // hardware_concurrency may return 0 when the core count is unknown; the maximum keeps at least
  // one thread.
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  int arg = 1;
  // Handled before the folder is looked at, because this mode writes no files.
  if (argc == 2 && std::strcmp(argv[1], "--courses") == 0) {
    PrintCourseTable();
    return 0;
  }
  if (argc == 4 && std::strcmp(argv[1], "--jobs") == 0) {
    char* end = nullptr;
    const long n = std::strtol(argv[2], &end, 10);
    // A number followed by other characters, such as "12x", leaves end on the x and is refused. An
    // empty argument parses as 0 and fails the lower bound.
    if (*end != '\0' || n < 1 || n > 256) return Usage();
    threads = static_cast<int>(n);
    arg = 3;
  } else if (argc != 2) {
    return Usage();
  }
  const std::string base = argv[arg];
  std::error_code error;
  // The error_code form reports failure without throwing, and a folder that already exists is not
  // an error.
  std::filesystem::create_directories(base, error);
  if (error) {
    std::fprintf(stderr, "velocade_gen: cannot create %s\n", base.c_str());
    return 1;
  }
  // Longest first, so no long job starts last.
  const std::vector<GeneratorJob> jobs = {{"race world", MakeWorld},
                                          {"cars", MakeCars},
                                          {"music", MakeMusic},
                                          {"sounds", MakeSounds},
                                          {"garage", MakeGarage},
                                          {"object textures", MakeObjectTextures},
                                          {"object models", MakeObjectModels},
                                          {"atlas textures", MakeAtlasTextures},
                                          {"widget textures", MakeWidgetTextures},
                                          {"title textures", MakeTitleTextures},
                                          {"HUD textures", MakeHudTextures},
                                          {"effect textures", MakeEffectTextures},
                                          {"fonts", MakeFonts},
                                          {"spare textures", MakeSpareTextures},
                                          {"tables", MakeTables}};
  // Returns the names of the failed jobs, so one run can report several failures; a single one is
  // enough for exit status 1.
  const std::vector<std::string> failed = RunGeneratorJobs(jobs, base, threads);
  for (const std::string& name : failed) std::fprintf(stderr, "velocade_gen: writing the %s failed\n", name.c_str());
  return failed.empty() ? 0 : 1;
}
