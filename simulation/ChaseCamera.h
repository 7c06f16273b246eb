// The chase camera behind the player's car. Until the chase camera lands, its
// body is a stand-in that places the camera at the race-start heading and
// places neither the listener nor the race sounds.
#pragma once

// Worker, apply false (inside the tick): moves the simulation-side camera.
// Main thread, apply true (race frame): multiplies the look-at of the render
// copies of eye, look-at point and up onto the current modelview matrix.
void UpdateChaseCamera(int car, bool apply);
