/*
 * Reports the use of an empty `Handle` or `Current` as a std::logic_error.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

namespace engine {

void throwEmptyHandle() {
    throw std::logic_error("use of an empty handle");
}

}  // namespace engine
