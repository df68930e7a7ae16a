/*
 * Turns failures that the support code reports into GoogleTest failures, and runs the registered
 * tests.
 */
#include <gmock/gmock.h>

#include "tests/support/Failure.h"
#include "tests/support/KeepLibrariesLoaded.h"

void valtoria::reportFailure(const std::string& what) {
    ADD_FAILURE() << what;
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
