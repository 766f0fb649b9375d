/*
 * Turns UTC milliseconds into local day numbers, using the C library's local-time offset unless an
 * offset is given.
 */
#include "store/LocalDay.h"

#include <chrono>
#include <ctime>

namespace LocalDay {

int32_t UtcOffsetMinutes(int64_t utcMs) {
  const std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
  std::tm local = {};
  if (!localtime_r(&seconds, &local)) return 0;
  return static_cast<int32_t>(local.tm_gmtoff / 60);
}

int64_t Of(int64_t utcMs, int32_t offsetMinutes) {
  const int64_t local = utcMs + int64_t(offsetMinutes) * 60'000;
  // Rounds toward minus infinity for moments before 1970: local -1 ms gives day -1, not 0.
  return local >= 0 ? local / MsPerDay : -((-local + MsPerDay - 1) / MsPerDay);
}

int64_t Of(int64_t utcMs) { return Of(utcMs, UtcOffsetMinutes(utcMs)); }

int64_t NowUtcMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace LocalDay
