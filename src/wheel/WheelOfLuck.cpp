/*
 * Builds the wheel's pieces, draws one by weight and turns the disc until that piece is under the
 * pointer. Prepare runs once, from Start or the first spin, and fixes the angles, the piece
 * objects and the running weights, so the list of pieces has to be complete by then. A spin
 * chooses its piece before the disc moves; the tween only carries the disc to an angle already
 * decided. While it runs, the tween's updates drive the ticks, and its completion clears the
 * spinning flag and reports the piece.
 */
#include "wheel/WheelOfLuck.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "wheel/WheelOfLuckLayout.h"
#include "wheel/WheelRandom.h"

namespace PelmorGames::PickerWheelUI {

namespace {

// Turns a transform clockwise about its parent's centre: its place and its
// own angle together, as a point drawn on a turning disc moves.
void RotateAroundCentre(engine::RectTransform& t, float clockwiseDegrees) {
    // The formula turns counter-clockwise, hence the minus sign. A body at (0, 168) turned by 90
    // ends at (168, 0), to the right of the centre.
    const float r = -clockwiseDegrees * 3.14159265358979f / 180.0f;
    const engine::Vec2 p = t.anchoredPosition();
    t.SetAnchoredPosition({p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)});
    t.SetLocalRotation(t.localRotation() - clockwiseDegrees);
}

template <class T>
T* Part(engine::GameObject* body, const char* name) {
    if (!body) return nullptr;
    engine::GameObject* child = body->FindChild(name);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void WheelOfLuck::Start() { Prepare(); }

engine::Random& WheelOfLuck::Rand() { return rand ? *rand : WheelRandom::Shared(); }

void WheelOfLuck::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    OnValidate();
    // Must come before GeneratePieces, which places bodies and lines by these angles.
    angles_ = WheelAngles::ForCount(static_cast<int>(wheelPieces.size()));
    GeneratePieces();
    CalculateWeights();
    if (nonZeroChancesIndices.empty()) engine::Log::Error("You can't set all pieces chance to zero");
}

void WheelOfLuck::OnValidate() {
    if (engine::GameObject* wheel = PickerWheelTransform.Get()) wheel->transform().SetLocalScale({wheelSize, wheelSize, 1});
    const auto count = static_cast<std::int32_t>(wheelPieces.size());
    // Only logged; preparation goes on. PieceBodySize clamps, so 14 pieces with the default limits
    // get pieceMinSize.
    if (count > piecesMax || count < piecesMin)
        engine::Log::Error("[ PickerWheelwheel ]  pieces length must be between " + std::to_string(piecesMin) + " and " +
                           std::to_string(piecesMax));
}

void WheelOfLuck::GeneratePieces() {
    engine::GameObject* parent = wheelPiecesParent.Get();
    // Without a parent nothing is drawn, but weights are still computed and a piece can be picked.
    if (!parent) return;
    const int count = static_cast<int>(wheelPieces.size());
    const engine::Vec2 bodySize = PieceBodySize(count, pieceMinSize, pieceMaxSize, piecesMin, piecesMax);
    // Each conditional yields a temporary function object, which the const reference keeps alive
    // until the method ends.
    const PieceBuilder& drawPiece = pieceTemplate ? pieceTemplate : PieceBuilder(wheellayout::DefaultPiece);
    const LineBuilder& drawLine = lineTemplate ? lineTemplate : LineBuilder(wheellayout::DefaultLine);

    for (int i = 0; i < count; ++i) {
        const WheelPiece& piece = wheelPieces[static_cast<std::size_t>(i)];
        engine::GameObject& object = parent->AddChild("Piece_" + std::to_string(i));
        // Stretched before drawing, because DefaultPiece places the body by the height of this
        // rectangle.
        object.transform().Stretch();
        drawPiece(object, i, count);
        engine::GameObject* body = object.FindChild(kBodyName);
        if (body) body->transform().SetSizeDelta(bodySize);

        // Icon, label and amount are each optional: Part gives null when the body, the child or
        // its component is absent, and that step is skipped.
        if (auto* icon = Part<engine::Image>(body, kIconName)) icon->SetSprite(piece.Icon);
        if (auto* label = Part<engine::Label>(body, kLabelName)) {
            label->SetText(piece.Label);
            if (!font.empty()) label->SetFont(font);
            label->gameObject().SetActive(showPiecesLabels);
        }
        if (auto* amount = Part<engine::Label>(body, kAmountName)) {
            amount->SetText(piece.AmountText());
            if (!font.empty()) amount->SetFont(font);
        }

        if (engine::GameObject* lines = linesParent.Get()) {
            engine::GameObject& line = lines->AddChild("Line_" + std::to_string(i));
            drawLine(line);
            // Line i lies on the clockwise edge of piece i: with eight pieces, at 22.5, 67.5 and
            // so on.
            RotateAroundCentre(line.transform(), angles_.halfPieceAngle + angles_.pieceAngle * static_cast<float>(i));
        }
        // Only the body is turned here. Whatever else a piece builder adds, such as the default
        // wedge, it must turn into place itself.
        if (body) RotateAroundCentre(body->transform(), angles_.pieceAngle * static_cast<float>(i));
    }
}

void WheelOfLuck::CalculateWeights() {
    accumulatedWeight = 0;
    nonZeroChancesIndices.clear();
    for (std::size_t i = 0; i < wheelPieces.size(); ++i) {
        WheelPiece& piece = wheelPieces[i];
        if (!(piece.Chance >= 0)) {  // negative or not a number
            engine::Log::Warning("Wheel piece " + std::to_string(i) + " has no valid chance; it counts as 0");
            piece.Chance = 0;
        }
        accumulatedWeight += piece.Chance;
        // Running totals: chances 10, 0 and 30 give weights 10, 10 and 40. GetRandomPieceIndex
        // relies on them never decreasing.
        piece._weight = accumulatedWeight;
        piece.Index = static_cast<std::int32_t>(i);
        if (piece.Chance > 0) nonZeroChancesIndices.push_back(static_cast<std::int32_t>(i));
    }
}

int WheelOfLuck::GetRandomPieceIndex() {
    Prepare();
    // With weights 10, 10 and 40, a draw of 9.9 picks piece 0 and a draw of 10 picks piece 2.
    const double r = std::generate_canonical<double, 53>(Rand().Engine()) * accumulatedWeight;
    // Strictly below the running weight: the same odds, and a piece with no
    // chance (whose running weight equals the one before) is never the pick.
    for (std::size_t i = 0; i < wheelPieces.size(); ++i)
        if (r < wheelPieces[i]._weight) return static_cast<int>(i);
    return 0;
}

// On an empty wheel the pick is 0, which the overload below rejects as out of range.
void WheelOfLuck::Spin() { Spin(GetRandomPieceIndex()); }

bool WheelOfLuck::Spin(int index) {
    Prepare();
    if (_isSpinning) return false;
    if (index < 0 || index >= static_cast<int>(wheelPieces.size())) {
        engine::Log::Error("Wheel of luck: no piece " + std::to_string(index) + " to spin to (the wheel has " +
                           std::to_string(wheelPieces.size()) + ")");
        return false;
    }
    engine::GameObject* disc = wheelCircle.Get();
    if (!disc) {
        engine::Log::Error("Wheel of luck: no disc to turn");
        return false;
    }
    // Set before the start callback, so a Spin called from inside it returns false.
    _isSpinning = true;
    if (onSpinStartEvent) onSpinStartEvent();

    // When no piece has a chance there is nothing to swap to, and the requested piece is kept.
    if (wheelPieces[static_cast<std::size_t>(index)].Chance <= 0 && !nonZeroChancesIndices.empty())
        index = nonZeroChancesIndices[static_cast<std::size_t>(
            Rand().Range(0, static_cast<int>(nonZeroChancesIndices.size())))];

    const LandingRange range = LandingRangeFor(angles_, index);
    // The ends are put in order first, since LandingRangeFor returns the larger one as `from`.
    const float landing = Rand().Range(std::min(range.from, range.to), std::max(range.from, range.to));

    engine::RectTransform& t = disc->transform();
    // The angle as read back lies in 0..360, so every spin makes its whole turns.
    t.SetLocalRotation(NormalisedAngle(t.localRotation()));
    // Begun after the angle is normalised; otherwise the jump from, say, -990 to 90 would count as
    // a crossing.
    ticks_.Begin(t.localRotation(), angles_.halfPieceAngle);
    engine::RectTransform* turning = &t;
    // The callbacks hold `this` and the disc's transform as plain pointers, so both must outlive
    // the tween. A negative duration counts as 0.
    spin_ = engine::Tweens::Rotate(t, TargetRotation(landing, minSpins), static_cast<float>(std::max(spinDuration, 0)))
                .SetEase(engine::Ease::InOutQuart)
                .OnUpdate([this, turning] {
                    // Step comes first in the condition, so the detector follows the disc even
                    // when no tick callback is set.
                    if (ticks_.Step(turning->localRotation()) && onTick) onTick();
                })
                .OnComplete([this, index] { FinishedSpinning(index); });
    return true;
}

void WheelOfLuck::FinishSpin() {
    if (_isSpinning && spin_.IsActive()) spin_.Complete();
}

void WheelOfLuck::FinishedSpinning(int index) {
    engine::Log::Info("Stop");
    // Cleared before the end callback, so that callback may start the next spin.
    _isSpinning = false;
    // A copy, so the reported piece stays valid if the callback changes wheelPieces.
    const WheelPiece piece = wheelPieces[static_cast<std::size_t>(index)];
    if (onSpinEndEvent) onSpinEndEvent(piece);
}

// Spin does not call this; it calls only the onTick callback, which may in turn play the sound.
void WheelOfLuck::PlayTickSound() {
    if (engine::AudioSource* source = audioSource.Get()) source->Play();
}

void WheelOfLuck::Describe(nlohmann::json& out) const {
    out["pieces"] = wheelPieces.size();
    out["spinning"] = _isSpinning;
    // The rotation is left out when there is no disc.
    if (engine::GameObject* disc = wheelCircle.Get()) out["rotation"] = disc->transform().localRotation();
    out["accumulatedWeight"] = accumulatedWeight;
}

}  // namespace PelmorGames::PickerWheelUI
