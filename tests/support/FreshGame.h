#pragma once
// A game of its own for a scene test, headless: a fresh screen, a data folder
// and preferences of its own, muted sound, English, and the game's scenes
// registered. When it ends, the scene goes first (its keepers save into this
// folder), then everything is put back as it was, the shared records too.
//
//   class MySceneFixture {
//       testsupport::FreshGame game_;  // first member: ready before the fixture's body
//   };
#include <filesystem>

#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

namespace testsupport {

class FreshGame {
public:
    FreshGame();
    ~FreshGame();
    FreshGame(const FreshGame&) = delete;
    FreshGame& operator=(const FreshGame&) = delete;

    const std::filesystem::path& DataFolder() const { return data_.Path(); }
    // Ends the scene (and its keepers' saves) now, for a fixture that must put
    // its own records back after the scene and before the rest.
    static void CloseScene();

private:
    nlohmann::ordered_json savedGameData_;
    nlohmann::ordered_json savedLevel_;
    std::filesystem::path previousData_;
    TempFolder data_;
};

}  // namespace testsupport
