// The loading spinner, the loading dots and the delayed loading image.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/LogCapture.h"
#include "support/WidgetFixture.h"
#include "ui/widgets/CircularLoading.h"
#include "ui/widgets/LoadingBehaviour.h"
#include "ui/widgets/LoadingTextBehavior.h"

namespace {

class Loading : public widgets_test::WidgetTest {};

// Sixty frames are one second, so the default speed gives 200 degrees. Half a second at -90 then
// takes off 45 and leaves 155, which shows that a changed speed applies at once and that its sign
// sets the direction.
TEST_F(Loading, TheSpinnerTurnsAtItsSpeed) {
    auto& spinner = Child("Spinner").AddComponent<CircularLoading>();
    Frames(60);
    EXPECT_NEAR(spinner.transform().localRotation(), 200, 1e-2f);
    spinner.rotateSpeed = -90;
    Frames(30);
    EXPECT_NEAR(spinner.transform().localRotation(), 155, 1e-2f);
}

TEST_F(Loading, TheDotsCycle) {
    auto& label = Child("Text").AddComponent<engine::Label>();
    label.SetText("Loading");
    auto& dots = label.gameObject().AddComponent<LoadingTextBehavior>();
    // Seconds since the start (steps of 0.7 s) and the text by then.
    const std::vector<std::string> expected{"Loading",   "Loading.", "Loading..", "Loading...", "Loading",
                                            "Loading.",  "Loading..", "Loading",  "Loading.",   "Loading.."};
    Frames(1);  // Start
    EXPECT_EQ(label.text(), expected[0]);
    for (std::size_t step = 1; step < expected.size(); ++step) {
        // One step of 0.7 s moves the text on by one entry.
        App().StepSeconds(0.7);
        EXPECT_EQ(label.text(), expected[step]) << "after step " << step;
    }
    EXPECT_EQ(dots.numbersOfIterations(), 3);
}

TEST_F(Loading, TheFirstDotComesAfterOneStep) {
    auto& label = Child("Text").AddComponent<engine::Label>();
    label.SetText("Caricamento");
    label.gameObject().AddComponent<LoadingTextBehavior>();
    Frames(41);  // 0.683 s
    EXPECT_EQ(label.text(), "Caricamento");
    // Now 43 frames have run, 0.717 s, which is past the 0.7 s step. The label's own text is kept
    // as the stem, whatever the language.
    Frames(2);
    EXPECT_EQ(label.text(), "Caricamento.");
}

TEST_F(Loading, TheImageStaysInvisibleForAFifthOfAMoment) {
    auto& image = Child("Loader").AddComponent<engine::Image>();
    // The starting colour is neither clear nor white, so both changes made by the component can be
    // seen.
    image.SetColor({0.3f, 0.6f, 0.9f, 1});
    image.gameObject().AddComponent<LoadingBehaviour>();
    Frames(1);
    EXPECT_EQ(image.color(), engine::Color::Clear());
    Frames(4);  // 5 frames: 0.083 s
    EXPECT_EQ(image.color(), engine::Color::Clear());
    Frames(1);  // 0.1 s
    // The image turns white and does not get back the colour it had before.
    EXPECT_EQ(image.color(), engine::Color::White());
    // Shown once: the indicator's colour is its own from then on.
    image.SetColor({1, 0, 0, 1});
    // Further frames must not write the colour again, or the red set above would be lost.
    Frames(3);
    EXPECT_EQ(image.color(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(Loading, IndicatorsWithoutTheirGraphicLog) {
    testsupport::LogCapture log;
    Child("NoText").AddComponent<LoadingTextBehavior>();
    Child("NoImage").AddComponent<LoadingBehaviour>();
    // Twenty frames are a third of a second, enough for both components to start and report what
    // they miss.
    Frames(20);
    EXPECT_TRUE(log.Has("LoadingTextBehavior", engine::LogLevel::Error));
    EXPECT_TRUE(log.Has("LoadingBehaviour", engine::LogLevel::Error));
}

}  // namespace
