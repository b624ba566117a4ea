#pragma once

// What the benchmarks and the soak read of the process's memory, in MB.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace testsupport {

inline constexpr double kMB = 1024.0 * 1024.0;

// Resident memory now, and the part of it that is the process's own: the
// rest is pages of the program and its libraries, which the system drops
// and reads again as it needs memory elsewhere, so they move with the
// machine's load rather than with the game.
struct Resident {
  double total = 0, own = 0;
};

inline Resident residentNow() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, total = 0, shared = 0;
  statm >> pages >> total >> shared;
  const double page = static_cast<double>(sysconf(_SC_PAGESIZE)) / kMB;
  return {static_cast<double>(total) * page, static_cast<double>(total - shared) * page};
}

// The most resident memory the process has had.
inline double peakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// What the allocator hands out now, apart from what it holds: the gap
// between the two is memory kept as free space in its heaps.
inline double heapInUseMB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / kMB;
}

}  // namespace testsupport
