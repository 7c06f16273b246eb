// The keyboard and mouse state. Written by the window's event handling on the
// main thread; g_KeyDown is also read by the worker (the car controls), so its
// entries are relaxed atomics. Everything else here is main thread only.
#pragma once

#include <atomic>
#include <cstdint>

// 1 while the key with that Windows virtual-key code is down.
extern std::atomic<uint8_t> g_KeyDown[256];
extern uint8_t g_KeyLatch;          // one-action latch: set by an action, cleared when its inputs are up
extern uint8_t g_MouseLeftDown;
extern uint8_t g_MouseRightDown;
extern uint8_t g_MouseMoved;        // set on every move; list widgets take a hover and clear it
struct CursorPoint { int32_t x, y; };
extern CursorPoint g_CursorPos;     // cursor in window pixels
// The cursor in the 800 x 600 interface space, from the top; the front end
// maps it from g_CursorPos every frame.
extern int32_t g_MouseX, g_MouseY;
extern uint8_t g_GarageCameraDrag;  // set on every button press; the garage camera follows drags
extern int32_t g_DragMouseX, g_DragMouseY, g_DragPrevMouseX, g_DragPrevMouseY;
extern uint8_t g_WindowActive;      // active and not minimised: frames are drawn only then

// Any thread. False for codes outside 0..255, so a stored binding can be used as is.
bool IsKeyDown(int virtualKey);

// A key event from the window. Key-downs with Alt held and F10 are system keys
// and never reach g_KeyDown; key-ups are always taken, so no key sticks. A key
// let go before any frame saw it down stays down until EndInputFrame: on a
// slow frame a whole tap can fall between two frames.
void ApplyKeyEvent(int virtualKey, bool down, bool altHeld);

// After every frame's input rules: lets go the keys and buttons whose release
// waited for a frame to see their press.
void EndInputFrame();

// A button press or release: every one restarts the garage-camera drag at the
// current interface-space mouse position, so a drag starts without a jump. As
// with keys, a button let go before any frame saw it down stays down until
// EndInputFrame, so a click between two slow frames is still taken.
void ApplyMouseButton(bool left, bool down);

// The first held key, scanning codes upward, that the controls screen may bind
// (letters, Shift, Ctrl, Space, arrows and the punctuation keys); -1 when none.
int FindKeyToBind();

// True when the left button and every key that one-shot actions use are up.
bool KeyLatchMayRelease();
