// The start-up screen: the intro splash, then the title with its logo, band,
// welcome text and spinner, and the blinking prompt once the initial load is
// done. Main thread.
#pragma once

// The whole frame while the title is up, Enter included.
void TitleFrame(float ticks);

// The splash's alpha at an intro time: in over 2 s, held, out from 5 s to 7 s.
float SplashAlpha(float introClock);
// The title's brightness at an intro time: in from 7 s to 9 s.
float TitleFadeIn(float introClock);
