// The cost of one headless frame: a scene of 1,000 objects (10 roots of 99
// children each, every fourth child with a small Update) and 200 endless
// yoyo tweens on position and scale.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// Stands in for the game's per-frame components: a little arithmetic.
class Wobble final : public Component {
public:
    float phase = 0;

protected:
    void Update() override {
        phase += 0.1f;
        if (phase > 6.2831853f) phase -= 6.2831853f;
        accumulated_ += std::sin(phase);
    }

private:
    float accumulated_ = 0;
};

void BuildScene(int tweens) {
    InstallEngineSystems();  // the tweens step in the frame, as in the game
    Application::Instance().ResetForTests();
    Tweens::SetCapacity(800, 300);
    SceneManager::Instance().Register("Bench", [tweens](Scene& scene) {
        int made = 0;
        for (int r = 0; r < 10; ++r) {
            GameObject& root = scene.CreateObject("Root" + std::to_string(r));
            for (int c = 0; c < 99; ++c) {
                GameObject& child = root.AddChild("Child" + std::to_string(c));
                child.transform().SetAnchoredPosition({static_cast<float>(c), static_cast<float>(r)});
                if (c % 4 == 0) child.AddComponent<Wobble>();
                if (made < tweens && c % 5 == 0) {
                    RectTransform& rt = child.transform();
                    Tween t = made % 2 == 0 ? Tweens::Scale(rt, 1.2f, 0.5f + 0.01f * static_cast<float>(c))
                                            : Tweens::LocalMoveY(rt, 40, 0.8f).SetRelative();
                    t.SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
                    ++made;
                }
            }
        }
    });
    SceneManager::Instance().LoadSceneNow("Bench");
    Application::Instance().StepFrames(2);  // Awake/Start out of the way
}

void BM_HeadlessFrame(benchmark::State& state) {
    const int tweens = static_cast<int>(state.range(0));
    BuildScene(tweens);
    for (auto _ : state) Application::Instance().Step(Application::kFixedStep);
    state.counters["tweens"] = Tweens::ActiveCount();
    state.SetLabel("1000 objects");
    Application::Instance().ResetForTests();
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
