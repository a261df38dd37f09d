#pragma once
// The spinning prize wheel: a disc of pieces with their icons and amounts,
// turned under a pointer fixed at the top. It picks a piece by the pieces'
// chances and spins so that the piece stops under the pointer, ticking as
// each piece passes. It knows nothing of what a prize is worth: whoever
// shows it starts the spins and grants what the spin-end callback reports.
//
// The layout hands it its objects (the scaled wheel, the turning disc, the
// parents of the pieces and of the separator lines) and, optionally, how a
// piece and a line are drawn; the pieces are made when it starts.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "wheel/WheelGeometry.h"
#include "wheel/WheelPiece.h"

namespace engine {
class AudioSource;
class GameObject;
class Random;
}  // namespace engine

namespace PelmorGames::PickerWheelUI {

class WheelOfLuck final : public engine::Component {
public:
    // Draws piece `index` of `count` into `piece`: a child "Body" whose
    // children "Icon" (an image), "Label" and "Amount" (labels) the wheel fills.
    using PieceBuilder = std::function<void(engine::GameObject& piece, int index, int count)>;
    // Draws a separator line into `line`, from the centre upwards.
    using LineBuilder = std::function<void(engine::GameObject& line)>;

    static constexpr const char* kBodyName = "Body";
    static constexpr const char* kIconName = "Icon";
    static constexpr const char* kLabelName = "Label";
    static constexpr const char* kAmountName = "Amount";

    // --- layout ---
    LineBuilder lineTemplate;
    engine::Ref<engine::GameObject> linesParent;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> PickerWheelTransform;
    engine::Ref<engine::GameObject> wheelCircle;
    PieceBuilder pieceTemplate;
    engine::Ref<engine::GameObject> wheelPiecesParent;
    std::string font;  // family of the pieces' texts; empty: the game's font
    std::int32_t spinDuration = 5;
    std::int32_t minSpins = 3;
    float wheelSize = 1.5f;
    bool showPiecesLabels = false;
    std::vector<WheelPiece> wheelPieces;  // clockwise from the top
    engine::Vec2 pieceMinSize{81, 146};
    engine::Vec2 pieceMaxSize{144, 213};
    std::int32_t piecesMin = 2;
    std::int32_t piecesMax = 12;

    bool IsSpinning() const { return _isSpinning; }

    // One callback of each kind; a later call replaces the earlier one.
    void OnSpinStart(std::function<void()> action) { onSpinStartEvent = std::move(action); }
    void OnSpinEnd(std::function<void(const WheelPiece&)> action) { onSpinEndEvent = std::move(action); }
    void OnTick(std::function<void()> action) { onTick = std::move(action); }

    // Spins to a piece picked by chance.
    void Spin();
    // Spins to the piece at `index` (a piece with no chance is swapped for
    // one that has some). False, and nothing happens, while a spin runs or
    // when `index` is not a piece (logged).
    bool Spin(int index);
    // The weighted pick; 0 when there are no pieces or none has a chance.
    int GetRandomPieceIndex();
    void PlayTickSound();
    // Ends a running spin at once, where it would have stopped (its end
    // callback runs); nothing when none runs.
    void FinishSpin();

    // Scales the wheel and checks the number of pieces (logged when outside
    // piecesMin..piecesMax). Run when the wheel starts.
    void OnValidate();

    const WheelAngles& Angles() const { return angles_; }
    double AccumulatedWeight() const { return accumulatedWeight; }
    const std::vector<std::int32_t>& NonZeroChancesIndices() const { return nonZeroChancesIndices; }
    // The generator prizes are drawn from; the run's shared one by default.
    void UseRandom(engine::Random& random) { rand = &random; }

    void Describe(nlohmann::json& out) const override;

protected:
    void Start() override;

private:
    // Angles, pieces and weights, once (at start, or at the first spin if that comes first).
    void Prepare();
    void GeneratePieces();
    void CalculateWeights();
    void FinishedSpinning(int index);
    engine::Random& Rand();

    std::function<void()> onSpinStartEvent;
    std::function<void(const WheelPiece&)> onSpinEndEvent;
    std::function<void()> onTick;
    bool _isSpinning = false;
    bool prepared_ = false;
    WheelAngles angles_;
    double accumulatedWeight = 0;
    engine::Random* rand = nullptr;  // not owned: the run's generator or a test's
    std::vector<std::int32_t> nonZeroChancesIndices;
    WheelTickDetector ticks_;
    engine::Tween spin_;
};

}  // namespace PelmorGames::PickerWheelUI
