// The race's looped sounds as a group: the four skids, the engine layers, the
// opponents' engines, the city engine, the wind, the ambience and the nitro.
#pragma once

// Worker thread, leaving a race: stops all fourteen.
void StopRaceSounds();
// Main thread: pauses them but the nitro when the pause screen opens.
void PauseRaceSounds();
// Main thread: plays the paused race sounds on when the pause screen's Race
// button returns to the race.
void ResumeRaceSounds();
