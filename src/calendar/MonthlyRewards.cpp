/*
 * Turns the reward files of the resource folder into shared objects. LoadAll passes each parsed
 * file to FromJson, which builds the rewards and their collectables through ReadReward and
 * ReadCollectable. Storage keeps the result for the process, and Shared, ForMonth and ReloadShared
 * all go through it. Callers get the same objects, so a status changed through one pointer is seen
 * through the others.
 */
#include "calendar/MonthlyRewards.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/FieldReader.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "progress/Constants.h"

namespace {

// Rejects an entry when the reader skipped a key or the quantity is negative; zero is accepted.
bool ReadCollectable(const nlohmann::json& object, const std::string& what, Collectable& out) {
    if (!object.is_object()) return false;
    engine::json::FieldReader reader(object, what);
    reader.String("image", out.image);
    reader.Int32("quantity", out.quantity);
    reader.String("id", out.id);
    return reader.SkippedKeys() == 0 && out.quantity >= 0;
}

bool ReadReward(const nlohmann::json& object, const std::string& what, MonthlyReward& out) {
    if (!object.is_object()) return false;
    engine::json::FieldReader reader(object, what);
    std::int64_t status = 0;
    // The bounds match the enum's values, which keeps the cast below valid; status starts at 0, so
    // Locked is the default.
    reader.Integer("status", 0, 2, status);
    out.status = static_cast<MonthlyReward::Status>(status);
    reader.Int32("NumberOfStarsToUnlock", out.NumberOfStarsToUnlock);
    if (const nlohmann::json* list = reader.Array("collectable"))
        for (const nlohmann::json& entry : *list) {
            Collectable collectable;
            // A bad collectable costs only itself, whereas a skipped key of the reward makes the
            // caller drop the whole asset.
            if (ReadCollectable(entry, what, collectable)) out.collectable.push_back(std::move(collectable));
            else engine::Log::Warning("Calendar: " + what + " has a collectable that cannot be used; skipped");
        }
    return reader.SkippedKeys() == 0;
}

std::vector<std::shared_ptr<MonthlyRewards>> LoadAll() {
    std::vector<std::shared_ptr<MonthlyRewards>> out;
    const std::string folder = Constants::CALENDAR_MONTHLY_REWARDS_FOLDER;
    for (const std::string& name : engine::Resources::List(folder)) {
        const std::optional<std::string> text = engine::Resources::LoadText(folder + name);
        if (!text) continue;  // logged
        const std::optional<nlohmann::json> object = engine::json::Parse(*text, name);
        if (!object) continue;  // logged
        if (std::shared_ptr<MonthlyRewards> rewards = MonthlyRewards::FromJson(*object, name))
            out.push_back(std::move(rewards));
        else
            out.push_back(nullptr);  // keeps the months in place
    }
    if (out.size() < MonthlyRewards::kMonths)
        engine::Log::Error("Calendar: " + std::to_string(out.size()) + " monthly reward assets found in " + folder +
                           ", twelve expected; months without one show no gifts");
    return out;
}

// The function-local static loads on the first call, and the mutable reference lets ReloadShared
// replace the list.
std::vector<std::shared_ptr<MonthlyRewards>>& Storage() {
    static std::vector<std::shared_ptr<MonthlyRewards>> all = LoadAll();
    return all;
}

}  // namespace

std::shared_ptr<MonthlyRewards> MonthlyRewards::FromJson(const nlohmann::json& object, const std::string& name) {
    if (!object.is_object() || !object.contains("monthlyRewards") || !object["monthlyRewards"].is_array()) {
        engine::Log::Error("Calendar: the monthly rewards " + name + " hold no \"monthlyRewards\" list; skipped");
        return nullptr;
    }
    auto out = std::make_shared<MonthlyRewards>();
    out->name = name;
    for (const nlohmann::json& entry : object["monthlyRewards"]) {
        MonthlyReward reward;
        // One bad reward rejects the whole asset, since thresholds are assigned by position and a
        // gap would shift the later rewards.
        if (!ReadReward(entry, name, reward)) {
            engine::Log::Error("Calendar: the monthly rewards " + name + " hold a reward that cannot be used; skipped");
            return nullptr;
        }
        out->monthlyRewards.push_back(std::move(reward));
    }
    if (out->monthlyRewards.size() < kMinimumRewards) {
        engine::Log::Error("Calendar: the monthly rewards " + name + " hold " +
                           std::to_string(out->monthlyRewards.size()) + " rewards, at least four expected; skipped");
        return nullptr;
    }
    return out;
}

const std::vector<std::shared_ptr<MonthlyRewards>>& MonthlyRewards::Shared() { return Storage(); }

std::shared_ptr<MonthlyRewards> MonthlyRewards::ForMonth(std::int32_t month) {
    const auto& all = Shared();
    // Month 1 maps to index 0 and 12 to 11; zero and negatives are refused before the cast could
    // wrap them to huge values.
    if (month < 1 || static_cast<std::size_t>(month) > all.size()) return nullptr;
    return all[static_cast<std::size_t>(month - 1)];
}

// Pointers already handed out keep their old assets alive, while the list from Shared changes
// under its holders.
void MonthlyRewards::ReloadShared() { Storage() = LoadAll(); }
