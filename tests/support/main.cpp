#include <gmock/gmock.h>

#include "tests/support/Failure.h"

#if __has_feature(address_sanitizer)
/// Keeps libraries loaded. What a graphics driver holds in its globals would count as leaked once it is unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

void valtoria::reportFailure(const std::string& what) {
    ADD_FAILURE() << what;
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
