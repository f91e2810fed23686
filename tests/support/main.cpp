/*
 * Runs the registered tests with the log level set to warning.
 */
#include <gmock/gmock.h>

#include "engine/base/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    crumple::setLogLevel(crumple::LogLevel::warning);
    return RUN_ALL_TESTS();
}
