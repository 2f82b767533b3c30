#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "achievements/AchievementPlatform.h"
#include "achievements/CrossplatformAchievementData.h"
#include "achievements/VTLEpisodeType.h"
#include "engine/ClassState.h"
#include "engine/DataAsset.h"

// The achievement data asset: per episode, the list of its achievements with their platforms and service
// names, looked up by id.
class CrossplatformAchievementDataManager : public engine::DataAsset {
public:
    static constexpr std::string_view ResourcePath = "CrossplatformAchievementDataManager";

    std::vector<CrossplatformAchievementData> Episode1Achievements;
    std::vector<CrossplatformAchievementData> Episode2Achievements;
    std::vector<CrossplatformAchievementData> Episode3Achievements;
    std::vector<CrossplatformAchievementData> Episode4Achievements;

    // Loaded by its name on first use and held; nothing, with an error, while it is missing.
    static CrossplatformAchievementDataManager* Instance();
    static void RegisterType();

    // The entry of that name in the episode when it supports the running platform; else an error and false.
    // The first entry of a repeated id is the one used; the lists are read once, at the first lookup.
    bool TryGetAchievmentData(const std::string& achievementName, VTLEpisodeType epType,
                              CrossplatformAchievementData& achievementData);
    // The four lists one after another, episode 1 first.
    std::vector<CrossplatformAchievementData> GetAllAchievements() const;
    std::vector<CrossplatformAchievementData> GetAllAchievementsForPlatform(
        AchievementPlatform platform) const;

    // Authoring: the episode's list becomes one entry per member of its enumeration, supported everywhere.
    void ResetList(VTLEpisodeType episode);
    // Authoring: every entry's label becomes its index in its list, ": " and its name.
    void OnValidate();

private:
    std::vector<CrossplatformAchievementData>& ListOf(VTLEpisodeType episode);

    std::optional<std::map<std::string, CrossplatformAchievementData, std::less<>>> _achievementsDict;

    static inline engine::ClassState<std::shared_ptr<CrossplatformAchievementDataManager>> _instance;
};
