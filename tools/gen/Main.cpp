// The game data generator: velocade_gen OUTPUT_FOLDER writes every file of base/.
#include <filesystem>
#include <iostream>

#include "tools/gen/CarData.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: velocade_gen OUTPUT_FOLDER\n";
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(argv[1], error);
  return !error && GenerateCarData(argv[1]) ? 0 : 1;
}
