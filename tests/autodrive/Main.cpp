// The game as it ships plus one driver for the tests of the whole game: while
// a race runs, the autopilot drives the player's car through the bound
// driving keys, so a script can race to the finish while it works the menus
// by the keyboard and mouse itself. Outside a race (the countdown counts as
// the race, the pause does not) the autopilot's keys are let go, so they
// neither hold the menus' key latch nor reach a menu.
#include "app/Startup.h"
#include "core/ScreenId.h"
#include "tools/autopilot/Autopilot.h"

namespace {

bool g_AutopilotDriving = false;  // main thread

bool AutodriveFrame() {
  const bool race = g_Screen.load() == ScreenId::Race && g_NextScreen.load() == ScreenId::Race;
  if (race)
    DriveAutopilot();
  else if (g_AutopilotDriving)
    ReleaseAutopilotKeys();
  g_AutopilotDriving = race;
  return GameFrame();
}

}  // namespace

int main() { return RunGame(AutodriveFrame); }
