// Small widgets of the menu screens, drawn in the interface space. Main
// thread, inside the interface projection.
#pragma once

// The three-layer busy icon centred at (x, y): two parts turn at different
// speeds with the phase, one breathes. Leaves blending as it was; callers
// turn it on.
void DrawLoadingSpinner(float x, float y, float phase, float alpha);
