#pragma once
// The angles of a wheel of n pieces, clockwise from the top in degrees.
// A piece is 360 / n degrees wide in whole degrees (7 pieces: 51, so the
// last piece leaves a small gap before the first). A spin lands the pointer
// within three quarters of half a piece on either side of the piece's
// centre, never near a separator line.
#include <cstdint>

#include "engine/core/Math.h"

namespace PelmorGames::PickerWheelUI {

struct WheelAngles {
    float pieceAngle = 0;
    float halfPieceAngle = 0;
    float halfPieceAngleWithPaddings = 0;

    static WheelAngles ForCount(int count);
};

// The two ends of the landing angle for the piece at `index` (the wheel's
// own angle, before the whole turns are added); the draw lies between them.
struct LandingRange {
    float from = 0;
    float to = 0;
};
LandingRange LandingRangeFor(const WheelAngles& angles, int index);

// The disc's z angle (counter-clockwise on screen) that stops it at `landing`
// after `minSpins` whole clockwise turns.
float TargetRotation(float landing, int minSpins);

// An angle brought into [0, 360).
float NormalisedAngle(float degrees);

// The piece under the pointer when the disc stands at z angle `z`: the one
// whose centre is less than half a piece away, or -1 (a separator, or a gap).
int PieceAtPointer(float z, int count);

// Size of a piece's body: the largest for `piecesMin` pieces, the smallest
// for `piecesMax`, in between in proportion.
engine::Vec2 PieceBodySize(int count, engine::Vec2 minSize, engine::Vec2 maxSize, int piecesMin, int piecesMax);

// Watches the disc's angle frame by frame and says when a piece passes the
// pointer: one tick for every second crossing of half a piece.
class WheelTickDetector {
public:
    void Begin(float z, float halfPieceAngle);
    // The disc's angle this frame; true when a tick is due.
    bool Step(float z);

private:
    float half_ = 0;
    float prev_ = 0;
    float current_ = 0;
    bool onTheLine_ = false;
};

}  // namespace PelmorGames::PickerWheelUI
