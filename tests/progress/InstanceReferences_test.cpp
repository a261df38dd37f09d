// Saved references ({"instanceID": n}) and the shared records they designate.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/Resources.h"
#include "progress/GameData.h"
#include "progress/GameplayData.h"
#include "progress/LevelCompleteStarsProgressionData.h"
#include "progress/SharedRecordRegistry.h"

namespace {

// The expected ids are written out as numbers, so a changed calculation cannot pass by agreeing
// with itself. Each id depends only on the path given.
TEST(InstanceReferences, IdsAreTheSameInEveryRunAndNeverNone) {
    // Saved files hold these numbers: changing the scheme would orphan every reference.
    EXPECT_EQ(SharedRecordRegistry::InstanceIdFor("GameData/LevelCompleteStarsProgressionData"), 1295896625);
    EXPECT_EQ(SharedRecordRegistry::InstanceIdFor("Levels/GameplayData/GameplayData"), 1442444112);
    EXPECT_EQ(SharedRecordRegistry::InstanceIdFor("Categories/IT/Animali"), 898562167);
    // A shared record's id is that of its resource path.
    EXPECT_EQ(LevelCompleteStarsProgressionData::SharedInstanceId(), 1295896625);
    EXPECT_NE(SharedRecordRegistry::InstanceIdFor(""), SharedRecordRegistry::kNone);
}

TEST(InstanceReferences, TheShippedRecordNamesTheSharedProgression) {
    const auto text = engine::Resources::LoadText("GameData/GameData");
    // LoadText returns an optional, so the ASSERT has to come before it is dereferenced.
    ASSERT_TRUE(text);
    const auto asset = nlohmann::json::parse(*text);
    EXPECT_EQ(asset["levelCompleteStarsProgressionData"]["instanceID"], LevelCompleteStarsProgressionData::SharedInstanceId());
}

TEST(InstanceReferences, SharedRecordsAreFoundByIdAndType) {
    // Both records are fetched first, so they exist when the registry is searched.
    GameplayData& level = GameplayData::Shared();
    LevelCompleteStarsProgressionData& progression = LevelCompleteStarsProgressionData::Shared();
    EXPECT_EQ(SharedRecordRegistry::Find<GameplayData>(GameplayData::SharedInstanceId()), &level);
    EXPECT_EQ(SharedRecordRegistry::Find<LevelCompleteStarsProgressionData>(progression.SharedInstanceId()), &progression);
    EXPECT_EQ(SharedRecordRegistry::IdOf(&level), GameplayData::SharedInstanceId());
    // Find matches the type as well as the number, so a mistaken id gives null and never a pointer
    // of the wrong type.
    EXPECT_EQ(SharedRecordRegistry::Find<LevelCompleteStarsProgressionData>(GameplayData::SharedInstanceId()), nullptr)
        << "an id of a record of another type designates nothing";
    EXPECT_EQ(SharedRecordRegistry::Find<GameplayData>(SharedRecordRegistry::kNone), nullptr);
    EXPECT_EQ(SharedRecordRegistry::IdOf(nullptr), SharedRecordRegistry::kNone);
}

TEST(InstanceReferences, AnIdHasOneHolderUntilItGoesAway) {
    // A type local to this test, so it cannot collide with the real records.
    struct Record {};
    Record first, second;
    const std::int32_t id = SharedRecordRegistry::InstanceIdFor("Tests/Record");
    EXPECT_TRUE(SharedRecordRegistry::Register(first, id));
    EXPECT_TRUE(SharedRecordRegistry::Register(first, id)) << "registering again is harmless";
    // The first holder keeps the id, and a refused registration does not disturb it.
    EXPECT_FALSE(SharedRecordRegistry::Register(second, id));
    EXPECT_EQ(SharedRecordRegistry::Find<Record>(id), &first);
    // Unregistering by address frees the id, after which second can take it.
    SharedRecordRegistry::Unregister(&first);
    EXPECT_EQ(SharedRecordRegistry::Find<Record>(id), nullptr);
    EXPECT_TRUE(SharedRecordRegistry::Register(second, id));
    // The registry hands out the addresses it was given, so second must be removed before this
    // local goes out of scope.
    SharedRecordRegistry::Unregister(&second);
}

// The right id, none, and an id that nobody holds all lead to the shared progression. The number
// is not used to choose the record, unlike the category reference in the next test.
TEST(InstanceReferences, ReadingRestoresTheProgressionWhateverTheSavedNumber) {
    for (const char* text : {R"({"levelCompleteStarsProgressionData":{"instanceID":1295896625}})",
                             R"({"levelCompleteStarsProgressionData":{"instanceID":0}})",
                             R"({"levelCompleteStarsProgressionData":{"instanceID":-31337}})"}) {
        GameData data;
        EXPECT_EQ(data.ReadJsonText(text, "test"), GameData::ReadResult::Read) << text;
        EXPECT_EQ(data.Rewards().levelCompleteStarsProgressionData(), &LevelCompleteStarsProgressionData::Shared()) << text;
    }
}

TEST(InstanceReferences, ReadingACategoryNobodyHoldsSelectsNone) {
    // The record of another type under that id does not count as a category.
    const std::int32_t levelId = GameplayData::SharedInstanceId();
    // Makes sure that levelId really has a holder; otherwise its case would only repeat the one
    // without a holder.
    GameplayData::Shared();
    // In order: no reference, a category's id without a holder, and an id held by a GameplayData.
    for (std::int32_t id : {SharedRecordRegistry::kNone, 898562167, levelId}) {
        GameData data;
        const std::string text = R"({"currentSelectedCategory":{"instanceID":)" + std::to_string(id) + "}}";
        EXPECT_EQ(data.ReadJsonText(text, "test"), GameData::ReadResult::Read) << id;
        EXPECT_EQ(data.Modes().currentSelectedCategory(), nullptr) << id;
        // The unresolved number is not kept, so writing the record again gives 0.
        EXPECT_EQ(data.ToJson()["currentSelectedCategory"].dump(), R"({"instanceID":0})");
    }
}

TEST(InstanceReferences, AReferenceIsWrittenAsTheHoldersId) {
    // A fresh record has no progression until one is set or read, and null is written as 0.
    GameData data;
    EXPECT_EQ(data.ToJson()["levelCompleteStarsProgressionData"].dump(), R"({"instanceID":0})") << "unset";
    // The record stores this address and returns it later; the shared progression outlives this
    // local GameData.
    data.Rewards().SetLevelCompleteStarsProgressionData(&LevelCompleteStarsProgressionData::Shared());
    EXPECT_EQ(data.ToJson()["levelCompleteStarsProgressionData"].dump(), R"({"instanceID":1295896625})");
}

}  // namespace
