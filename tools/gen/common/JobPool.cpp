/*
 * Shares one job list among threads through an atomic index; the calling thread works too, so only
 * count - 1 are started.
 */
#include "tools/gen/common/JobPool.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

std::vector<std::string> RunGeneratorJobs(const std::vector<GeneratorJob>& jobs, const std::string& base,
                                          int threads) {
  // One result per job, each written by the one thread that ran it.
  const auto succeeded = std::make_unique<bool[]>(jobs.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) succeeded[i] = jobs[i].make(base);
  };
  const size_t count = std::clamp<size_t>(threads, 1, std::max<size_t>(jobs.size(), 1));
  std::vector<std::thread> pool;
  for (size_t t = 1; t < count; ++t) pool.emplace_back(work);
  work();
  // The joins must come before succeeded is read: they make the workers' writes visible here and
  // keep the locals captured by reference alive long enough.
  for (std::thread& thread : pool) thread.join();

  std::vector<std::string> failed;
  for (size_t i = 0; i < jobs.size(); ++i)
    if (!succeeded[i]) failed.emplace_back(jobs[i].name);
  return failed;
}
