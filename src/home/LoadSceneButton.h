#pragma once
// A button that fades (1 s) to the home screen or the category list.
#include <cstdint>

#include "home/HomeButton.h"

class LoadSceneButton final : public HomeButton {
public:
    enum class SceneToLoad : std::int32_t { Home = 0, LevelSelection = 1 };
    static constexpr float kSeconds = 1.0f;

    SceneToLoad sceneToLoad = SceneToLoad::Home;

    void OnButtonPressed() override;
};
