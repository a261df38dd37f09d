#pragma once
// The monthly rewards: one asset per calendar month in
// "GameData/Calendar_DailyReward/MonthlyRewards/" (January first, the
// resource store's byte order: "01-January" ... "12-December"), each an array
// of rewards with a star threshold, a status and what it pays.
//
// The assets are loaded once per process and shared; the thresholds and
// statuses are set for the month shown each time one is loaded (the gift
// bar, MonthlyRewardRule), so a January of one year never lends its opened
// gifts to the January of another.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// What a reward pays: `id` "coins" or "hints", `quantity` of it, `image` the
// resource path of its picture.
struct Collectable {
    std::string image;
    std::int32_t quantity = 0;
    std::string id;
};

struct MonthlyReward {
    enum class Status : std::int32_t { Locked = 0, Unlocked = 1, Collected = 2 };

    Status status = Status::Locked;
    std::int32_t NumberOfStarsToUnlock = 0;
    std::vector<Collectable> collectable;

    void Reset() { status = Status::Locked; }
};

struct MonthlyRewards {
    // The gift bar's rule sets four thresholds.
    static constexpr std::size_t kMinimumRewards = 4;
    static constexpr std::size_t kMonths = 12;

    std::string name;  // the asset's resource name
    std::vector<MonthlyReward> monthlyRewards;

    // An asset read from JSON; none (logged) when it is not one, or has fewer
    // than kMinimumRewards rewards.
    static std::shared_ptr<MonthlyRewards> FromJson(const nlohmann::json& object, const std::string& name);

    // The shared assets, loaded on first use in the store's order. Fewer
    // than twelve usable ones is logged; the months without one show no gifts.
    static const std::vector<std::shared_ptr<MonthlyRewards>>& Shared();
    // The asset of a month 1..12; null when there is none.
    static std::shared_ptr<MonthlyRewards> ForMonth(std::int32_t month);
    // Loads them again from the resources (tests).
    static void ReloadShared();
};
