#pragma once
// The level being played: a Level plus what has been achieved in it so far.
// One instance is shared by the whole process (Shared()); while enabled it
// listens to the game events itself, so finds, stars and bar colours are
// recorded in every scene whichever components are present.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "puzzle/Level.h"

namespace engine {
class Random;
}
struct GeneratedGrid;

// What generating a level made: nothing (false: no usable word, or a size or
// count below one; the level unchanged), or a level holding `placed` of the
// `asked` words (fewer when the dictionary or the table cannot give them all).
struct LevelGeneration {
    bool started = false;
    std::size_t asked = 0;
    std::size_t placed = 0;
    explicit operator bool() const { return started; }
    bool Complete() const { return started && placed == asked; }
};

class GameplayData : public Level {
public:
    GameplayData() = default;
    ~GameplayData() override;
    // Handlers hold `this`: the record stays where it was made.
    GameplayData(const GameplayData&) = delete;
    GameplayData& operator=(const GameplayData&) = delete;

    // The process-wide record: read from "Levels/GameplayData/GameplayData"
    // and enabled on first use.
    static GameplayData& Shared();
    // Its instanceID (see SharedRecordRegistry).
    static std::int32_t SharedInstanceId();

    // Subscribes the five handlers below; a second call does nothing.
    void Enable();
    // Unsubscribes them; does nothing when not enabled.
    void Disable();
    bool IsEnabled() const { return subscriptions_.Size() > 0; }

    // Takes the level and the progress of `other` (its subscriptions stay
    // its own), e.g. to read a save over a scratch copy before using it.
    void CopyStateFrom(const GameplayData& other);

    // Starts a level: Level::Init, the name and starting stars; clears the finds and colours.
    void Init(std::string levelName, LetterTable table, std::vector<LevelWord> words, std::string levelArgument,
              std::int32_t starsGained);

    // The match's table: 10 rows, 11 columns, 8 words of at most 8 letters.
    static constexpr std::int32_t kMatchRows = 10;
    static constexpr std::int32_t kMatchColumns = 11;
    static constexpr std::int32_t kMatchLongestWord = 8;
    static constexpr std::int32_t kMatchWords = 8;

    // Generates a table of gridSizeX rows and gridSizey columns holding
    // mumOfWords different words of 3 to maxWordLength letters from the
    // current language's dictionary, and starts it as "Random Level" with
    // the argument "Arcade" and the arcade run's stars. Entries that are not
    // all letters are passed over, and a word the table has no room for is
    // replaced by another (no longer than it) and the table made again, a
    // bounded number of times, so every listed word is in the table and
    // dense tables still list them all. False (logged, the level unchanged)
    // when the dictionary has no usable word; a level short of words says
    // so in its result (and the log).
    LevelGeneration GenerateRandomLevel(std::int32_t gridSizeX, std::int32_t gridSizey, std::int32_t maxWordLength,
                             std::int32_t mumOfWords);
    LevelGeneration GenerateRandomLevel(std::int32_t gridSizeX, std::int32_t gridSizey, std::int32_t maxWordLength,
                             std::int32_t mumOfWords, const std::vector<std::string>& dictionary,
                             engine::Random& random);
    // The arcade run's next level: size, longest word and word count by the
    // arcade record's level number.
    LevelGeneration GenerateRandomLevelForArcadeMode();
    LevelGeneration GenerateRandomLevelForArcadeMode(const std::vector<std::string>& dictionary, engine::Random& random);
    // The match's table (GenerateFullLevel on the current language's dictionary).
    LevelGeneration GenerateRandomLevelForMatch();
    // As GenerateRandomLevel, for a level about to be played: a table that
    // comes out short of words is made again, a bounded number of times,
    // with new draws and then with words a letter shorter each time, and
    // the fullest one is started. A dictionary with fewer usable words than
    // asked is not tried again. A table still short says so in the result
    // (and the log); false (the level unchanged) as GenerateRandomLevel.
    LevelGeneration GenerateFullLevel(std::int32_t gridSizeX, std::int32_t gridSizey, std::int32_t maxWordLength,
                                      std::int32_t mumOfWords, const std::vector<std::string>& dictionary,
                                      engine::Random& random);

    // Some entry of Words has exactly this availability and this text; found or not.
    bool IsWordInLevel(std::string_view wordToCheck, WordStatus wordStatus) const;
    // As IsWordInLevel, and that text is not yet in WordsFound: still to be found.
    bool IsWordFound(std::string_view wordToCheck, WordStatus wordStatus) const;

    // The first entry of Words, in list order, neither found nor excluded;
    // availability is not looked at.
    std::optional<LevelWord> GetFirstAvailableWord(std::span<const LevelWord> wordsToExlude = {}) const;
    // The same filter, then one remaining entry chosen uniformly at random.
    std::optional<LevelWord> GetFirstAvailableRandomWord(std::span<const LevelWord> wordsToExlude = {}) const;

    // Appends unless a word with the same text is already there.
    void AddWordToWordsFound(const LevelWord& wordFound);
    // Empties WordsFound only; an authoring aid.
    void ResetWordFoundEditor();

    // Event handlers (subscribed while enabled).
    void UsedDidFoundAWord(const LevelWord& word);        // UserDidFoundAWord: record it, add its letters as stars
    void UserDidFoundAHiddenWord(const LevelWord& word);  // record it, no stars
    void UsedDidCompleteLevel();                          // clear finds and colours, keep the stars
    void BootDidFoundAWord(const LevelWord& word);        // the match opponent's find, no stars
    void ColorUsed(const engine::Color& color);           // LinewDrawerDidUseColor

    std::vector<LevelWord> WordsFound;
    std::int32_t StarsGained = 0;
    std::vector<engine::Color> ColorsUsed;
    std::string levelName;

protected:
    void WriteFields(nlohmann::ordered_json& out) const override;
    void ReadFields(const nlohmann::json& object) override;

private:
    // The table GenerateRandomLevel starts, into `best`; the level untouched.
    static LevelGeneration MakeTable(std::int32_t gridSizeX, std::int32_t gridSizey, std::int32_t maxWordLength,
                                     std::int32_t mumOfWords, const std::vector<std::string>& dictionary,
                                     engine::Random& random, GeneratedGrid& best);
    void StartGenerated(GeneratedGrid grid);
    bool IsFound(const LevelWord& word) const;
    bool IsAvailable(const LevelWord& word, std::span<const LevelWord> wordsToExlude) const;

    engine::Subscriptions subscriptions_;
};
