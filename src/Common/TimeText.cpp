#include "src/Common/TimeText.h"

#include <algorithm>

#include <fmt/format.h>

namespace valtoria {

std::string timeString(std::int64_t n) {
    return fmt::format("{:02}", n);
}

std::string kovi::parseTime(Seconds time, bool minutesOnly) {
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(std::max(time, Seconds{}))};
    const std::string minutes = timeString(clock.minutes().count()) + ":" + timeString(clock.seconds().count());
    return minutesOnly ? minutes : timeString(clock.hours().count()) + ":" + minutes;
}

}  // namespace valtoria
