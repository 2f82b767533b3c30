/*
 * Loads the achievement asset on demand and answers lookups from a table built out of its four
 * episode lists. A lookup has to pass two checks, that the id exists and that the entry supports
 * the running platform, before the caller's entry is filled. The queries for whole lists and the
 * authoring methods work on the lists themselves and leave the table alone. The types must be
 * registered before the asset is loaded, which Instance takes care of.
 */
#include "achievements/CrossplatformAchievementDataManager.h"

#include "achievements/EpisodeAchievementMembers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeBuilder.h"

// A failed load is not remembered: while the asset is missing, each call tries again and logs
// again. The pointer returned is borrowed from the class's shared pointer, so callers must not
// delete it.
CrossplatformAchievementDataManager* CrossplatformAchievementDataManager::Instance() {
    if (_instance == nullptr) {
        RegisterType();
        _instance = engine::Resources::Load<CrossplatformAchievementDataManager>(ResourcePath);
        if (_instance == nullptr) {
            engine::Log::Error("CrossplatformAchievementDataManager instance is null!");
        }
    }
    return _instance.get();
}

void CrossplatformAchievementDataManager::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    using engine::TypeRegistry;
    // Registered from the inside out: this type is a field of the entry below, and entries fill
    // the asset's lists.
    TypeRegistry::Struct<CrossplatformAchievementType>("CrossplatformAchievementType")
        .Field("NameId", &CrossplatformAchievementType::NameId)
        .Field("AchievementType", &CrossplatformAchievementType::AchievementType)
        .Field("Episode", &CrossplatformAchievementType::Episode);
    using Data = CrossplatformAchievementData;
    TypeRegistry::Struct<Data>("CrossplatformAchievementData")
        .Field("name", &Data::name)
        .Field("AchievementType", &Data::AchievementType)
        .Field("SupportedPlatforms", &Data::SupportedPlatforms)
        .Field("PS4Id", &Data::PS4Id)
        .Field("XboxApiName", &Data::XboxApiName)
        .Field("SteamApiName", &Data::SteamApiName)
        .Field("AndroidApiName", &Data::AndroidApiName)
        .Field("IOSApiName", &Data::IOSApiName);
    using Manager = CrossplatformAchievementDataManager;
    TypeRegistry::Asset<Manager>("CrossplatformAchievementDataManager")
        .Field("Episode1Achievements", &Manager::Episode1Achievements)
        .Field("Episode2Achievements", &Manager::Episode2Achievements)
        .Field("Episode3Achievements", &Manager::Episode3Achievements)
        .Field("Episode4Achievements", &Manager::Episode4Achievements);
}

bool CrossplatformAchievementDataManager::TryGetAchievmentData(
    const std::string& achievementName, VTLEpisodeType epType,
    CrossplatformAchievementData& achievementData) {
    // The optional tells "not built yet" from "built but empty", so an asset with four empty lists
    // is not scanned again at every lookup.
    if (!_achievementsDict) {
        _achievementsDict.emplace();
        for (const auto* list :
             {&Episode1Achievements, &Episode2Achievements, &Episode3Achievements, &Episode4Achievements}) {
            for (const CrossplatformAchievementData& entry : *list) {
                // try_emplace leaves an existing key as it is, where a plain assignment would let
                // the last repeat win. The table holds copies, so clearing a list in ResetList
                // leaves no dangling entries here.
                _achievementsDict->try_emplace(entry.AchievementType.GetAchievementNameId(), entry);
            }
        }
    }
    // Made by the same function as the table's keys, so the match is exact, case included: "Bear"
    // in episode 2 looks for "Episode2.Bear". The episode prefix keeps equal names in different
    // episodes apart.
    const std::string id = CrossplatformAchievementType::GetAchievementNameId(epType, achievementName);
    // Emptied before the search, so after a false result the caller holds a default entry and not
    // data from an earlier lookup.
    achievementData = {};
    const auto found = _achievementsDict->find(id);
    if (found != _achievementsDict->end() && found->second.IsSupportedOnCurrentPlatform()) {
        achievementData = found->second;
        return true;
    }
    const std::string head = "CrossplatformAchievementManager:: Achievement " + achievementName + " for " +
                             VTLEpisodeTypeName(epType);
    // If the id was found, only the platform check can have failed, so the search result alone
    // picks the wording.
    engine::Log::Error(
        head + (found != _achievementsDict->end() ? " does not support this platform" : " does not exist"));
    return false;
}

std::vector<CrossplatformAchievementData> CrossplatformAchievementDataManager::GetAllAchievements() const {
    std::vector<CrossplatformAchievementData> all;
    for (const auto* list :
         {&Episode1Achievements, &Episode2Achievements, &Episode3Achievements, &Episode4Achievements}) {
        all.insert(all.end(), list->begin(), list->end());
    }
    return all;
}

std::vector<CrossplatformAchievementData> CrossplatformAchievementDataManager::GetAllAchievementsForPlatform(
    AchievementPlatform platform) const {
    std::vector<CrossplatformAchievementData> all = GetAllAchievements();
    // Filters the copy made above: the asset's lists keep all their entries, and the remaining
    // ones stay in episode order.
    std::erase_if(all, [platform](const CrossplatformAchievementData& entry) {
        return !entry.IsSupportedOnPlatform(platform);
    });
    return all;
}

std::vector<CrossplatformAchievementData>& CrossplatformAchievementDataManager::ListOf(
    VTLEpisodeType episode) {
    switch (episode) {
        case VTLEpisodeType::Episode1:
            return Episode1Achievements;
        case VTLEpisodeType::Episode2:
            return Episode2Achievements;
        case VTLEpisodeType::Episode3:
            return Episode3Achievements;
        case VTLEpisodeType::Episode4:
            // Episode 4 shares the return after the switch, so every path yields a reference, even
            // for a value outside the enumeration.
            break;
    }
    return Episode4Achievements;
}

// Throws away what was entered by hand: the new entries carry only an id and platforms, with PS4Id
// back at 0 and the service names empty.
void CrossplatformAchievementDataManager::ResetList(VTLEpisodeType episode) {
    const EpisodeAchievementMembers members = EpisodeAchievementMembers::Of(episode);
    std::vector<CrossplatformAchievementData>& list = ListOf(episode);
    list.clear();
    for (int i = 0; i < members.count; ++i) {
        CrossplatformAchievementData& entry = list.emplace_back();
        // The index serves as the member's value too, which holds while the enumeration counts up
        // from 0: for i = 2 the entry gets the name of member 2 and the value 2.
        entry.AchievementType = {members.name(i), i, episode};
        entry.SupportedPlatforms = {AchievementPlatform::PS4,  AchievementPlatform::Switch,
                                    AchievementPlatform::Xbox, AchievementPlatform::Steam,
                                    AchievementPlatform::iOS,  AchievementPlatform::Android};
    }
}

// The labels depend on position, so they are stale after entries are moved until this runs again.
// An entry for Bear in third place is labelled "2: Bear".
void CrossplatformAchievementDataManager::OnValidate() {
    for (auto* list :
         {&Episode1Achievements, &Episode2Achievements, &Episode3Achievements, &Episode4Achievements}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            (*list)[i].name = std::to_string(i) + ": " + (*list)[i].AchievementType.NameId;
        }
    }
}
