/*
 * Turns command-line words into a RaceOptions. ParseRaceOptions walks the arguments once, trying
 * the options without a value first and then taking the next argument as the value for one of the
 * small parsers, which check the whole text and its range. The first failure stops the walk with a
 * message, and options read before it stay written, so a caller must not run with the result of a
 * failed parse. Several options also switch on drawing or another option they depend on.
 */
#include "tools/race/RaceOptions.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

// Both the highest number --track takes and the length of the list that "all" makes.
constexpr int32_t k_TrackCount = 30;

// Indexed by the RacePhase value, so the order must follow the enum. --quit-in is matched against
// these same words, so a changed name changes the command line too.
constexpr const char* k_PhaseNames[] = {"starting", "loading", "bake", "race", "pause", "leaving", "done"};
// Catches a missing or extra name as long as Done stays the last phase; it cannot catch two names
// swapped.
static_assert(std::size(k_PhaseNames) == size_t(RacePhase::Done) + 1);

// The phases a run can be quit in.
constexpr RacePhase k_QuitPhases[] = {RacePhase::Loading, RacePhase::Bake, RacePhase::Race,
                                      RacePhase::Pause, RacePhase::Leaving};

// The whole text must be a number: "12x" stops at the x and fails. strtoll returns the nearest
// limit for a number too large for it, which the narrower ranges used here then refuse. value is
// written on success only.
bool ParseInteger(const std::string& text, int64_t low, int64_t high, int64_t& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (*end != '\0' || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

bool ParseNumber(const std::string& text, double low, double high, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  double parsed = std::strtod(text.c_str(), &end);
  // The finite test is needed for "nan", which strtod accepts and which would pass both range
  // comparisons, since every comparison with NaN is false.
  if (*end != '\0' || !std::isfinite(parsed) || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

bool ParseTracks(const std::string& text, std::vector<int32_t>& tracks) {
  // Drops the default track 1, and whatever an earlier --track chose, so the last --track wins.
  tracks.clear();
  if (text == "all") {
    for (int32_t t = 1; t <= k_TrackCount; ++t) tracks.push_back(t);
    return true;
  }
  int64_t track;
  if (!ParseInteger(text, 1, k_TrackCount, track)) return false;
  tracks.push_back(int32_t(track));
  return true;
}

// Searches only the phases a run can be quit in, so "starting" and "done" are refused although
// they have names.
bool ParseQuitPhase(const std::string& text, RacePhase& phase) {
  for (RacePhase candidate : k_QuitPhases)
    if (text == RacePhaseName(candidate)) {
      phase = candidate;
      return true;
    }
  return false;
}

bool ParseDriver(const std::string& text, HarnessDriver& driver) {
  constexpr struct {
    const char* name;
    HarnessDriver driver;
  } k_Drivers[] = {{"autopilot", HarnessDriver::Autopilot}, {"free", HarnessDriver::Free}, {"quick", HarnessDriver::Quick}};
  for (const auto& candidate : k_Drivers)
    if (text == candidate.name) {
      driver = candidate.driver;
      return true;
    }
  return false;
}

// The settings a run may set, each from 0 to its highest level.
struct LevelOption {
  const char* name;
  int32_t highest;
  // A pointer to the member, so one branch of the parser can store any of these levels.
  int32_t RaceOptions::*field;
};
// A new level needs its row here and its field in RaceOptions; the usage text is separate and must
// be kept in step by hand.
constexpr LevelOption k_LevelOptions[] = {{"--shadow", 3, &RaceOptions::shadowDetail},
                                          {"--reflection", 2, &RaceOptions::reflectionQuality},
                                          {"--particles", 1, &RaceOptions::particles},
                                          {"--motion-blur", 1, &RaceOptions::motionBlur}};

// Null means the name is no level option, and the parser goes on to its remaining branches.
const LevelOption* FindLevelOption(const std::string& name) {
  for (const LevelOption& option : k_LevelOptions)
    if (name == option.name) return &option;
  return nullptr;
}

// FILE@SECONDS or FILE@CYCLE:SECONDS, the last @ parting them so a file name
// may hold one.
bool ParseShot(const std::string& text, RaceShot& shot) {
  size_t at = text.rfind('@');
  if (at == std::string::npos || at == 0) return false;
  shot.file = text.substr(0, at);
  std::string when = text.substr(at + 1);
  // "x.png@2:12.5" gives cycle 2 and 12.5 seconds. Without a colon, cycle keeps its 0.
  if (size_t colon = when.find(':'); colon != std::string::npos) {
    int64_t cycle = 0;
    if (!ParseInteger(when.substr(0, colon), 1, 100000, cycle)) return false;
    shot.cycle = int32_t(cycle);
    when = when.substr(colon + 1);
  }
  // An empty time, as in "x.png@", fails here because ParseNumber refuses empty text.
  return ParseNumber(when, 0.0, 24.0 * 3600.0, shot.seconds);
}

}  // namespace

const char* const k_RaceUsage =
    "usage: velocade_race [--track N|all] [--cycles K] [--restart] [--park] [--seed S] [--race-seconds S]\n"
    "                     [--frame-ms F] [--quit-in loading|bake|race|pause|leaving]\n"
    "                     [--draw] [--shot FILE@[CYCLE:]SECONDS]... [--hud-shots DIR] [--cube FILE.png]\n"
    "                     [--brake-at S] [--nitro-at S]\n"
    "                     [--camera-check] [--pass-times] [--shadow 0..3] [--reflection 0..2]\n"
    "                     [--particles 0|1] [--motion-blur 0|1] [--step-medians] [--particle-watch]\n"
    "                     [--laps L] [--rating R] [--flip-at S] [--trace S] [--ram-scene] [--ram-sign]\n"
    "                     [--call-times] [--no-objects] [--no-skids] [--skid-rings empty|full]\n"
    "                     [--driver autopilot|free|quick]\n"
    "Run it from the folder that holds base/, under an X display.\n";

const char* RacePhaseName(RacePhase phase) { return k_PhaseNames[size_t(phase)]; }

bool ParseRaceOptions(const std::vector<std::string>& args, RaceOptions& options, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    // Both options set draw along with their own flag, so neither needs --draw beside it.
    if (name == "--pass-times" || name == "--call-times") {
      (name == "--pass-times" ? options.passTimes : options.callTimes) = options.draw = true;
      continue;
    }
    if (name == "--ram-sign") {
      options.ramSign = options.ramScene = true;
      continue;
    }
    if (name == "--step-medians" || name == "--particle-watch") {
      (name == "--step-medians" ? options.stepMedians : options.particleWatch) = true;
      options.draw = true;
      continue;
    }
    // Options that only switch one flag on. A null pointer means the name is none of them and must
    // be one that takes a value.
    bool* flag = name == "--restart"        ? &options.restart
                 : name == "--draw"         ? &options.draw
                 : name == "--camera-check" ? &options.cameraCheck
                 : name == "--park"         ? &options.park
                 : name == "--ram-scene"    ? &options.ramScene
                 : name == "--no-objects"   ? &options.noObjects
                 : name == "--no-skids"     ? &options.noSkids
                                            : nullptr;
    if (flag) {
      *flag = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      error = name.rfind("--", 0) == 0 ? name + " needs a value" : "unknown option " + name;
      return false;
    }
    // The next argument is taken whatever it looks like: "--seed --draw" is reported as a bad
    // value for --seed.
    const std::string& value = args[++i];
    // Stays 0 when ParseInteger fails. The branches store it before ok is tested, which the false
    // return below makes up for.
    int64_t integer = 0;
    bool ok;
    if (name == "--track") {
      ok = ParseTracks(value, options.tracks);
    } else if (name == "--cycles") {
      ok = ParseInteger(value, 1, 100000, integer);
      options.cycles = int32_t(integer);
    } else if (name == "--seed") {
      // The 64-bit integer holds the full unsigned 32-bit range, so the cast to uint32_t loses
      // nothing.
      ok = ParseInteger(value, 0, UINT32_MAX, integer);
      options.seed = uint32_t(integer);
    } else if (name == "--race-seconds") {
      ok = ParseNumber(value, 0.0, 24.0 * 3600.0, options.raceSeconds);
    } else if (name == "--frame-ms") {
      ok = ParseNumber(value, 0.0, 1000.0, options.frameMs);
    } else if (const LevelOption* level = FindLevelOption(name)) {
      // The bound comes from the table row: --shadow 3 passes and --reflection 3 fails.
      ok = ParseInteger(value, 0, level->highest, integer);
      options.*level->field = int32_t(integer);
    } else if (name == "--shot") {
      RaceShot shot;
      ok = ParseShot(value, shot);
      // Repeated --shot options add up, while a repeated option with a single value overwrites the
      // earlier one.
      if (ok) options.shots.push_back(shot);
    } else if (name == "--cube") {
      options.cubeFile = value;
      options.draw = true;
      ok = !value.empty();
    } else if (name == "--hud-shots") {
      options.hudShotFolder = value;
      options.draw = true;
      ok = !value.empty();
    } else if (name == "--brake-at") {
      ok = ParseNumber(value, 0.0, 24.0 * 3600.0, options.brakeAt);
    } else if (name == "--nitro-at") {
      ok = ParseNumber(value, 0.0, 24.0 * 3600.0, options.nitroAt);
    } else if (name == "--laps") {
      ok = ParseInteger(value, 1, 99, integer);
      options.laps = int32_t(integer);
    } else if (name == "--rating") {
      ok = ParseNumber(value, 0.0, 1.0, options.rating);
    } else if (name == "--flip-at") {
      ok = ParseNumber(value, 0.0, 900.0, options.flipAt);
    } else if (name == "--trace") {
      ok = ParseNumber(value, 0.0, 900.0, options.traceSeconds);
    } else if (name == "--skid-rings") {
      ok = value == "empty" || value == "full";
      // A word that is neither stores Empty, but ok is already false and the parse ends below.
      options.skidRings = value == "full" ? SkidRings::Full : SkidRings::Empty;
    } else if (name == "--driver") {
      ok = ParseDriver(value, options.driver);
    } else if (name == "--quit-in") {
      ok = ParseQuitPhase(value, options.quitIn);
      // A separate flag, because quitIn holds Done when the option is absent.
      options.quit = true;
    } else {
      error = "unknown option " + name;
      return false;
    }
    if (!ok) {
      error = "bad value for " + name + ": " + value;
      return false;
    }
  }
  return true;
}
