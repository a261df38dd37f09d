/*
 * Works out where a wheel's pieces lie, which angle a spin must end at and when a tick is due. The
 * angles from ForCount feed LandingRangeFor, and TargetRotation turns an angle drawn from that
 * range into the disc's final z. PieceAtPointer goes the other way, from z to a piece.
 */
#include "wheel/WheelGeometry.h"

#include <algorithm>
#include <cmath>

namespace PelmorGames::PickerWheelUI {

WheelAngles WheelAngles::ForCount(int count) {
    WheelAngles a;
    if (count <= 0) return a;
    a.pieceAngle = static_cast<float>(360 / count);
    a.halfPieceAngle = a.pieceAngle * 0.5f;
    a.halfPieceAngleWithPaddings = a.halfPieceAngle - a.halfPieceAngle * 0.25f;
    return a;
}

LandingRange LandingRangeFor(const WheelAngles& angles, int index) {
    // Eight pieces, index 2: the ends are 16.875 - 90 = -73.125 and -90 - 16.875 = -106.875.
    const float a = angles.pieceAngle * static_cast<float>(index);
    return {std::fmod(angles.halfPieceAngleWithPaddings - a, 360.0f),
            std::fmod(-a - angles.halfPieceAngleWithPaddings, 360.0f)};
}

// A landing of -90 with three spins gives -990, which normalises to 90.
float TargetRotation(float landing, int minSpins) { return -(landing + static_cast<float>(minSpins) * 360.0f); }

float NormalisedAngle(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360.
    return r >= 360.0f ? 0.0f : r;
}

int PieceAtPointer(float z, int count) {
    const WheelAngles angles = WheelAngles::ForCount(count);
    if (count <= 0) return -1;
    const float at = NormalisedAngle(z);
    for (int i = 0; i < count; ++i) {
        float d = std::fabs(at - angles.pieceAngle * static_cast<float>(i));
        // Takes the shorter way round: 350 is 10 degrees from piece 0.
        d = std::min(d, 360.0f - d);
        if (d < angles.halfPieceAngle) return i;
    }
    return -1;
}

engine::Vec2 PieceBodySize(int count, engine::Vec2 minSize, engine::Vec2 maxSize, int piecesMin, int piecesMax) {
    float t = 0;
    if (piecesMax != piecesMin)
        t = std::clamp(static_cast<float>(count - piecesMin) / static_cast<float>(piecesMax - piecesMin), 0.0f, 1.0f);
    return {minSize.x + (maxSize.x - minSize.x) * (1 - t), minSize.y + (maxSize.y - minSize.y) * (1 - t)};
}

void WheelTickDetector::Begin(float z, float halfPieceAngle) {
    half_ = halfPieceAngle;
    prev_ = current_ = z;
    onTheLine_ = false;
}

bool WheelTickDetector::Step(float z) {
    bool tick = false;
    // Compares angles up to the previous call, since z is stored afterwards. The first crossing
    // only arms the tick, the second gives it.
    if (half_ > 0 && std::fabs(prev_ - current_) >= half_) {
        tick = onTheLine_;
        prev_ = current_;
        onTheLine_ = !onTheLine_;
    }
    current_ = z;
    return tick;
}

}  // namespace PelmorGames::PickerWheelUI
