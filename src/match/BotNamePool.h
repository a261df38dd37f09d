#pragma once
// The names the matchmaking gives the opponent: fifty player names made of a
// famous person's name run together with a word or a number.
#include <array>
#include <string_view>

namespace BotNamePool {

inline constexpr std::array<std::string_view, 50> kNames{
    "MozartRocks",     "EinsteinFan",     "CurieQueen",     "DaVinciDraws",    "TeslaSpark",
    "GalileoStars",    "NewtonApple",     "DarwinWild",     "PicassoBlue",     "FridaPaints",
    "ShakespeareInk",  "DanteVerse",      "HomerSings",     "CleopatraNile",   "CaesarRules",
    "NapoleonTall",    "GandhiPeace",     "MandelaHope",    "LincolnHat",      "ChurchillTea",
    "BeethovenNine",   "ChopinNocturne",  "VerdiOpera",     "PucciniAria",     "ElvisKing",
    "MarilynStar",     "ChaplinSmile",    "HitchcockFrame", "FelliniDream",    "LorenSophia",
    "MessiMagic",      "PeleGoal",        "BoltLightning",  "SerenaAce",       "FedererGrace",
    "AliFloats",       "JordanFly",       "ColumbusSails",  "MarcoPolo1271",   "Armstrong1969",
    "Gagarin1961",     "Edison1879",      "Turing1936",     "Lovelace1843",    "Hawking1942",
    "Bach1685",        "VivaldiSeasons",     "Kahlo1907",      "MonetLilies",     "Austen1775",
};

}  // namespace BotNamePool
