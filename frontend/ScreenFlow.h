// The front end's screen state machine and the rules its widgets share: the
// fade that carries the interface from one screen to the next, the switch
// with each screen's set-up, the easing values drawn from the fade, the
// title's Enter, the paint-bake poll and the mouse mapping. No drawing here.
//
// Threads: main thread only, except g_IntroClock (the worker reads it to start
// the initial load) and the hand-over words g_Screen, g_NextScreen,
// g_LoadState and g_PaintBakeRequest, which are atomics of their own headers.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/Input.h"
#include "core/ScreenId.h"
#include "core/Settings.h"

// The fade: 1 when the current screen is fully in, falling to 0 while a
// requested switch fades the screen out, rising to 1 as the new one settles.
// -1 makes the next frame switch without a fade-out.
extern float g_ScreenFade;
extern float g_ScreenArrivalClock;      // seconds since the last switch, running while none is pending
extern float g_UiClock;                 // seconds; scrolling, pulsing and spinning decorations
extern std::atomic<float> g_IntroClock;  // seconds spent on the title screen
extern float g_TitleBlinkClock;         // the title prompt's blink
extern float g_SpinnerAlpha;            // the loading spinner, eased by the screens that draw it

// Drawn from g_ScreenFade every frame.
extern float g_UiAlpha;       // widgets and text: 0 as a screen starts to fade in, 1 from halfway
// g_UiTransition (core/ScreenId.h): 1 - g_UiAlpha, the slide-in offsets
extern float g_UiDimming;     // the glow overlay: 1 until halfway in, 0 once settled

extern int32_t g_ListCursor;      // the selected item of the current list
extern int32_t g_NextListCursor;  // the cursor the next screen opens with
extern float g_ListRotation;      // the turn of the rotary list
extern int32_t g_MenuRow;         // the selected row of a screen's grid or settings list
extern int32_t g_MenuCol;         // the selected column of the race-series grid
extern uint8_t g_ArrivalSoundPending;  // a switch happened and its arrival sound has not played

// Per widget id: hover flag and animation value. Buttons, option arrows and
// the other widgets of a screen share the ids.
constexpr int k_WidgetIdCount = 21;
extern uint8_t g_WidgetHover[k_WidgetIdCount];
extern float g_WidgetAnim[k_WidgetIdCount];

// The car-rebuild overlay: the snapshot freezes and input waits until it has faded.
extern float g_CarRebuildFade;
extern uint8_t g_CarRebuildFreeze;

// Clears every hover flag and ends a garage camera drag: on every switch,
// the title's Enter and a list selection.
void ResetWidgetHover();

// Moves the fade by the frame's ticks and, when a fade-out has run down,
// switches to g_NextScreen with the new screen's set-up (the award points
// are settled into the career only when the award page gives way to the
// garage). True in the frame of a switch.
bool AdvanceScreenFade(float ticks);

// True once per switch, in the frame the new screen is up (never for the
// race), clearing the pending arrival sound.
bool TakeArrivalSound();

struct UiEasing {
  float alpha, transition, dimming;
};
UiEasing EasingForFade(float fade);
void UpdateUiEasing();  // g_UiAlpha, g_UiTransition and g_UiDimming from g_ScreenFade

// Serves a waiting paint-bake request of car slot 0..3 with bake and clears
// the word; any other value is left alone.
using PaintBakeFn = void (*)(int32_t slot, const float paint[7][3]);
void PollPaintBake(PaintBakeFn bake);

// The title's Enter: taken only while the loader is idle, Enter is held and
// the latch is free; it switches to the main menu at once. True when taken.
bool TakeTitleEnter();

// The spinner's alpha moves 0.02 per tick up while rising, down otherwise,
// within 0..1.
float EaseSpinnerAlpha(float alpha, bool rising, float ticks);

// Once the loader is idle the rebuild overlay fades over 1 s; when it has
// gone the front end takes input again.
void DecayCarRebuildFade(float ticks);

// A cursor in window pixels mapped into the interface space with the mouse
// factors of the mode the game runs in (g_ScreenMode); truncated toward zero.
struct InterfacePoint {
  int32_t x, y;
};
InterfacePoint MapCursorToInterface(CursorPoint cursor, const Resolution& mode);

// True while the worker has no load job: the widgets and the car rebuild act
// only then. Reads the load state with acquire, so what the last job wrote is
// visible after a true.
bool LoaderIdle();

// The gating the widgets share. Lists and buttons react only on a settled
// screen (faded in to 0.95 or more with no switch pending); buttons and the
// rotary list act only while the loader is idle and no car rebuild holds the
// input as well.
bool ScreenSettled();
bool ScreenTakesActions();
// A screen that shows a catalogue car or brings the owned one back changes the
// live car only when fully in (0.999), with no switch pending, no rebuild
// holding the input and the loader idle.
bool CarPreviewDue();
// One press, one action: true, setting the latch, only while it is free.
bool TakeKeyLatch();

// ---- The race screens' handshakes with the worker -------------------------------

// The loading screen, every frame: once the worker reports the race loaded,
// renderMinimap draws its course and the race starts (EnterLoadedRace).
void AcknowledgeLoadingScreen(void (*renderMinimap)());
// The finish screen, every frame: once it is fully in, asks the worker once to
// leave the race (only from Idle: a pending car rebuild or a report is never
// overwritten); once the worker reports the garage back, takes the report and
// switches straight to the results.
void RunFinishHandshake();
// The pause screen, every frame: Restart's reload enters the race again with
// the fade at 0; Exit's unload switches straight to the race mode's screen.
void AcknowledgePauseScreen();
// Starts the race after a load: re-arms the lock-step, sets the load state
// Idle, the fade and the next screen, and only then publishes g_Screen as the
// race, so a worker that sees the race finds the flags equal and no job left.
void EnterLoadedRace(float fade);
