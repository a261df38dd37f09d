#include <gtest/gtest.h>

#include "engine/platform/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests that care about log lines install their own sink; keep the rest quiet.
    engine::Log::SetLevel(engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
