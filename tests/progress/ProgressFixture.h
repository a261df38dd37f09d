#pragma once
// A test's own data folder and, when asked, its own built-in resources, both
// given back afterwards. The shared records are created before the resources
// move, so they come from the shipped assets.
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/Resources.h"
#include "progress/GameData.h"
#include "progress/GameplayData.h"
#include "support/TempFolder.h"

namespace progress_test {

class ProgressFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameplayData::Shared();
        GameData::Shared();
        previousData_ = engine::DataFolder::Root();
        engine::DataFolder::Set(data_.Path());
    }
    void TearDown() override {
        engine::SetWriteFaultForTesting(std::nullopt);
        engine::Resources::ResetRoot();
        engine::DataFolder::Set(previousData_);
    }

    // Resources are read from a folder of this test from now on.
    void UseOwnResources() { engine::Resources::SetRoot(resources_.Path()); }
    void AddResource(std::string_view path, std::string_view text) {
        testsupport::WriteFile(resources_ / path, text);
    }

    std::filesystem::path DataFile(std::string_view name) const { return data_ / name; }
    static std::string Read(const std::filesystem::path& path) { return engine::ReadTextFile(path).value_or("<missing>"); }
    static bool Exists(const std::filesystem::path& path) { return std::filesystem::exists(path); }

private:
    testsupport::TempFolder data_;
    testsupport::TempFolder resources_;
    std::filesystem::path previousData_;
};

}  // namespace progress_test
