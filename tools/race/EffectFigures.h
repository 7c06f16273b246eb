// The race harness's figures of the frame's smaller steps and of the particle
// pools: with --step-medians every racing frame's steps are bounded by
// glFinish and their medians printed at the end (the sky, the car effects,
// the markers, the lamp glows and the sun glare each mark a step of their
// own); with --particle-watch a line each race minute shows the particles
// drawn, the pools' sizes and the resident memory. Main thread only.
#pragma once

#include <string>

// Around one drawn racing frame whose steps are timed.
void BeginStepMedianFrame();
void EndStepMedianFrame();
// A line per step: "steps step=NAME median_ms=.. p90_ms=.. frames=N
// main_cpu_median_ms=.." (the last: the drawing thread's own CPU time), the
// car effects again for frames with and without wheel dust and the sun glare
// for frames with and without its glow, and one for the particles drawn per frame.
std::string StepMediansReport();

// After each racing frame: at each whole race minute, a line
// "particles minute=M drawn_max=D pool=P room=R rss_mb=X", with the most
// particles drawn in a frame of that minute.
void WatchParticles(double raceSeconds);
