// Runs the generator's jobs on a few threads. Called from the generator's
// main thread, which waits until every job has ended.
#pragma once

#include <string>
#include <vector>

struct GeneratorJob {
  const char* name;
  bool (*make)(const std::string& base);
};

// Runs every job once with base, on up to `threads` threads (at least one),
// each thread taking the next job of the list as it becomes free; list the
// longest jobs first. Returns the names of the jobs that failed, in list order.
std::vector<std::string> RunGeneratorJobs(const std::vector<GeneratorJob>& jobs, const std::string& base,
                                          int threads);
