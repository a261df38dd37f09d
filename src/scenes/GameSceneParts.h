#pragma once
// The parts of the "GameScene" template, each built into the safe area. The
// metrics are canvas units of the 1080 x 1920 reference, measured from the
// safe area's edges.
namespace engine {
class GameObject;
}
struct GameSceneObjects;
struct PlayContext;

namespace gamescene {

inline constexpr float kSideMargin = 40;     // screen edge to panels and buttons
inline constexpr float kTopBarTop = 32;
inline constexpr float kTopBarHeight = 112;
inline constexpr float kTitleTop = 172;
inline constexpr float kTitleHeight = 104;
inline constexpr float kGridAreaTop = 284;   // the live word's band, then the table
inline constexpr float kComposerHeight = 96;
inline constexpr float kComposerGap = 14;    // between the live word and the table
inline constexpr float kWordListBottom = 40;
inline constexpr float kWordListHeight = 300;
inline constexpr float kGridAreaGap = 28;    // between the grid area and the word list

// Back button, level number, star counter and title.
void BuildHeader(engine::GameObject& safeArea, GameSceneObjects& objects);
// The live word, the letter table in its panel with its components (reading
// the context's level; the context gets the table's queries), and the bar layer.
void BuildTable(engine::GameObject& safeArea, GameSceneObjects& objects, PlayContext& play);
// The word list's panel and its three rows.
void BuildWordList(engine::GameObject& safeArea, GameSceneObjects& objects);

}  // namespace gamescene
