#pragma once

#include <cstdint>
#include <string>

#include "src/Common/Prelude.h"

namespace valtoria {

/// At least two digits.
std::string timeString(std::int64_t n);

namespace kovi {

/// "26:03:09", or "03:09" with `minutesOnly`. A time that has run out reads as zero.
std::string parseTime(Seconds time, bool minutesOnly = false);

}  // namespace kovi
}  // namespace valtoria
