// The game as it ships plus the test driver: while a race runs, the quick
// race driver drives the player's car through the bound driving keys, so a
// script can race to the finish while it works the menus by the keyboard and
// mouse itself.
#include "app/Startup.h"
#include "tools/autopilot/QuickDriver.h"

namespace {

bool AutodriveFrame() {
  DriveQuicklyDuringRaces();
  return GameFrame();
}

}  // namespace

int main() { return RunGame(AutodriveFrame); }
