#pragma once
// Tells the player, once per run, that progress cannot be saved (a full disk,
// a folder that refuses writes). The game goes on: the records stay in
// memory, every later save tries again, and the files already on disk keep
// their last good content (writes are atomic), so nothing is lost but what
// could not be written. Shown as a toast on the first screen with a canvas
// after a write has failed.
//
// One instance per process (Instance()); the launch sequence creates it.
#include "engine/core/Singleton.h"

#include <cstdint>

class SaveFailureNotice : public engine::Singleton<SaveFailureNotice> {
public:
    static constexpr const char* kObjectName = "SaveFailureNotice";
    static constexpr float kSeconds = 4;
    static constexpr float kFromBorder = 0.1f;

    // Whether the player has been told in this run.
    bool Told() const { return told_; }

protected:
    void LateUpdate() override;

private:
    bool told_ = false;
};
