// The race harness's --pass-times figures: each step of the race frame
// bounded by glFinish (timer queries miss the software renderer's vertex
// work, which runs on the calling thread), with the triangles and framebuffer
// bindings each sends and the CPU time the drawing thread and the whole
// process spent in it, beside the frame times of the frames drawn before.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The last frames of a race before its end at raceEnd seconds time their
// steps; with frames of frameMs (0: the real clock).
inline constexpr int32_t k_StepTimedFrames = 60;
bool StepTimedFrame(double raceSeconds, double raceEnd, double frameMs);

// Around one drawn frame whose steps are timed.
void BeginTimedSteps();
void EndTimedSteps();

// A line for the frames drawn before the timed ones (median, 90th percentile,
// fps, the machine's cores, LP_NUM_THREADS and load, the run's levels), then
// one per step (its mean per frame, and each_ms: per frame that drew it) and
// one for their sum, each "key=value".
std::string PassTimesReport(const std::vector<double>& drawnFrameMs);
