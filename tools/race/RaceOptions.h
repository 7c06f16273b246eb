// The race harness's command line. Options are only ever added: scripts and
// checks rely on every one that exists. Pure: any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where a run stands; --quit-in names one, the watchdog prints it.
enum class RacePhase { Starting, Loading, Bake, Race, Pause, Leaving, Done };
const char* RacePhaseName(RacePhase phase);

// A picture of the drawn race at a race time.
struct RaceShot {
  std::string file;  // PNG
  double seconds = 0.0;
  int32_t cycle = 0;  // FILE@K:SECONDS: in cycle K only; 0, the first cycle that reaches the time
};

// What --skid-rings holds the skid rings at: as the race lays them, empty in
// every frame, or all full from the race start.
enum class SkidRings { Race, Empty, Full };

// Who drives the player's car: the harness's autopilot (behind the last
// opponent in a lap run, free otherwise), the free autopilot alone (full
// throttle at the waypoint ahead), or the autodrive build's quick driver.
enum class HarnessDriver { Autopilot, Free, Quick };

struct RaceOptions {
  std::vector<int32_t> tracks{1};  // --track N|all
  int32_t cycles = 1;               // races loaded and left per track
  bool restart = false;             // leave through Restart into the next cycle
  uint32_t seed = 1;                // cycle k seeds seed + k
  double raceSeconds = 60.0;
  double frameMs = 16.667;          // the injected frame; 0 runs the real clock
  int32_t laps = 0;                 // --laps L: race until every car has L laps, or 15 minutes
  double rating = -1.0;             // --rating R: the player's acceleration rating; < 0 the car's own
  double flipAt = -1.0;             // --flip-at S: the player's car turned over S s after the start
  double traceSeconds = 0.0;        // --trace S: gear and speed of the first S s after the start
  HarnessDriver driver = HarnessDriver::Autopilot;  // --driver autopilot|free|quick
  bool park = false;                // --park: the player's car stays on the grid through a lap run
  bool ramScene = false;            // --ram-scene: the scripted ram and object hit of tools/race/RamScene.h
  bool ramSign = false;             // --ram-sign: the same scene, its object hit at the nearest signpost
  bool quit = false;                // --quit-in given
  RacePhase quitIn = RacePhase::Done;
  bool draw = false;                // run the real race frame and swap it in
  std::vector<RaceShot> shots;      // --shot FILE@SECONDS or FILE@CYCLE:SECONDS, any number
  std::string hudShotFolder;        // --hud-shots DIR: crops of the display at its moments (draws)
  std::string cubeFile;             // --cube FILE.png: the reflection faces as a cross, last race frame (draws)
  double brakeAt = -1.0;            // --brake-at S: from then on brake to a stop; < 0: never
  double nitroAt = -1.0;            // --nitro-at S: from then on hold the N2O key too; < 0: never
  bool cameraCheck = false;         // --camera-check: throw the car, count broken cameras
  // --pass-times: drawn, and the race's last frames time each step of the
  // race frame, bounded by glFinish.
  bool passTimes = false;
  // --step-medians: drawn, and every racing frame times each step of the race
  // frame, bounded by glFinish; the medians are printed at the end.
  bool stepMedians = false;
  // --particle-watch: drawn, and a line each race minute with the particles
  // drawn, the particle pools' sizes and the process's resident memory.
  bool particleWatch = false;
  // --call-times: drawn, and every race frame times the trackside object and
  // skid mark drawings between glFinish calls.
  bool callTimes = false;
  bool noObjects = false;  // --no-objects: the trackside objects are not drawn
  bool noSkids = false;    // --no-skids: nor the skid marks
  SkidRings skidRings = SkidRings::Race;  // --skid-rings empty|full
  // The settings levels of the run; -1 keeps the game's first-start value.
  int32_t shadowDetail = -1;       // --shadow 0..3
  int32_t reflectionQuality = -1;  // --reflection 0..2
  int32_t particles = -1;          // --particles 0|1
  int32_t motionBlur = -1;         // --motion-blur 0|1
};

// False, with a message for the user in error, for an unknown option or a
// value that is missing or out of range.
bool ParseRaceOptions(const std::vector<std::string>& args, RaceOptions& options, std::string& error);

extern const char* const k_RaceUsage;
