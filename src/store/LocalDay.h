#pragma once

#include <cstdint>

// Local days, for counting the days a player played: a day number counts
// days since 1 January 1970 in local time.
namespace LocalDay {

constexpr int64_t MsPerDay = 86'400'000;

// The local time's offset from UTC at a moment (UTC ms), in minutes east.
int32_t UtcOffsetMinutes(int64_t utcMs);
// The local day of a moment under the given offset.
int64_t Of(int64_t utcMs, int32_t offsetMinutes);
// The local day of a moment, under the local offset of that moment.
int64_t Of(int64_t utcMs);
// Now, UTC ms.
int64_t NowUtcMs();

}  // namespace LocalDay
