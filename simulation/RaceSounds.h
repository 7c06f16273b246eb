// The race's looped sounds as a group. Until the chase camera and race sounds
// land, the body is a stand-in with no sounds to pause.
#pragma once

// Main thread: pauses the race sounds when the pause screen opens.
void PauseRaceSounds();
// Main thread: plays the paused race sounds on when the pause screen's Race
// button returns to the race.
void ResumeRaceSounds();
