// The race's looped sounds as a group.
#pragma once

// Main thread: pauses the race sounds when the pause screen opens.
void PauseRaceSounds();
