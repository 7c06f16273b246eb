// What a render pass must leave behind, checked on a real driver: no GL
// error, the window framebuffer, a full 800 x 600 viewport, unit 0 active,
// the modelview mode with an identity modelview and the projection it found.
// Main thread, GL context current.
#pragma once

// Runs `pass` from a projection of its own and checks the state it leaves;
// failures name `name`.
void ExpectPassRestoresState(void (*pass)(), const char* name);
