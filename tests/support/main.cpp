#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "support/TempFolder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests that care about log lines install their own sink; keep the rest quiet.
    engine::Log::SetLevel(engine::LogLevel::Error);
    // No test may touch the player's real save files: each run gets a throwaway data folder.
    testsupport::TempFolder data;
    engine::DataFolder::Set(data.Path());
    // Tests of one file run as parallel processes: each gets temporary files of its own.
    testsupport::TempFolder temporary;
    setenv("TMPDIR", temporary.Path().c_str(), 1);
    return RUN_ALL_TESTS();
}
