// The career record in memory and its per-user file "career.inf", which holds
// the record byte for byte. Main thread only (the worker reads the race
// choices of g_Career while it loads a race, after the load-state handover).
#pragma once

#include "core/CareerRecord.h"

extern CareerRecord g_Career;  // all zero until loaded

// Reads the per-user file, else the default copy "base/career.inf"; a short
// file changes only the bytes it holds. Every value is then brought into range
// (a damaged field takes its new-career value) and the career is saved.
void LoadCareer();
// Replaces the per-user file safely; a failure leaves the old file and is not
// reported.
void SaveCareer();
