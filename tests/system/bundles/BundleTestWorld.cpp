/*
 * Builds the content that the bundle tests run on: JSON tables and plain resources written into a
 * test world, and bundle files packed into its streaming-assets folder. The constructor writes the
 * tables and the build-list scenes but packs no bundle, so a test must call PackStandardBundles or
 * PackBundle before it expects one to open. The remaining helpers enter a scene and read back the
 * active scene and the captured log.
 */
#include "BundleTestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "bundles/BundleTypes.h"
#include "engine/Application.h"
#include "engine/ContentBundleWriter.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace {

// Makes one row of the scene table. An empty bundle name marks a scene that is in no bundle. The
// path follows from the name: "Both" gives "Scenes/Both.json".
nlohmann::json Record(const std::string& name, int number, const std::string& bundle, int episode) {
    return {{"SceneName", name},
            {"OriginalBuildIndex", number},
            {"OriginalScenePath", "Scenes/" + name + ".json"},
            {"AssetBundleName", bundle},
            {"EpisodeID", episode}};
}

}  // namespace

BundleTestWorld::BundleTestWorld() : BundleTestWorld(Settings{}) {}

// The log and the world are members, so both exist before this body runs, in the order they are
// declared.
BundleTestWorld::BundleTestWorld(Settings settings) {
    RegisterBundleTypes();
    WriteTables(settings);
    // The order sets the build index: "Launcher" is 0 and "Both" is 1. The object "BuildBoth"
    // marks the build copy, since ep01_scenes can hold a scene of the same name.
    world_.WriteScenes({{"Launcher", R"({"objects":[{"name":"LauncherRoot"}]})"},
                        {"Both", R"({"objects":[{"name":"BuildBoth"}]})"}});
}

void BundleTestWorld::WriteTables(const Settings& settings) {
    // The number passed to each record must equal its position, because tests look scenes up by
    // number. New rows belong at the end; one put in the middle would shift the rest.
    const nlohmann::json scenes = {Record("Launcher", 0, "", 0),
                                   Record("[Ep01] Intro", 1, "ep01_scenes", 1),
                                   Record("[Ep01] Village", 2, "ep01_scenes", 1),
                                   Record("[Ep02] Intro", 3, "ep02_scenes", 2),
                                   Record("[Ep03] Intro", 4, "ep03_scenes", 3),
                                   Record("Both", 5, "ep01_scenes", 1),
                                   Record("Ghost", 6, "ep01_scenes", 1),
                                   Record("Loose", 7, "", 1),
                                   Record("Broken", 8, "broken", 1),
                                   Record("Missing", 9, "missing", 1),
                                   Record("Escaping", 10, "../outside", 1)};
    WriteAsset(
        "ABSceneDataManager", "ABSceneDataManager",
        nlohmann::json{{"AllSceneDataList", scenes}, {"InBuildSceneNameList", {"Launcher", "Both"}}}.dump());
    WriteAsset(
        "ABRequiredBundleDataManager", "ABRequiredBundleDataManager",
        R"({"AllRequiredBundleDataList":[{"AssetBundleName":"ep01_shared","EpisodeID":1},)"
        R"({"AssetBundleName":"ep02_shared","EpisodeID":2},{"AssetBundleName":"ep03_shared","EpisodeID":3}]})");
    WriteAsset("ABAssetDataManager", "ABAssetDataManager",
               R"({"AssetDataPackList":[{"AssetBundleName":"ep01_shared","ResourceLoadingNames":[)"
               R"({"AssetBundlePath":"ep01/line.txt","ResourcesPath":"VTL_Episode01/Speech/Line"},)"
               R"({"AssetBundlePath":"ep01/absent.txt","ResourcesPath":"VTL_Episode01/Speech/Absent"}]}]})");
    // Braces decide the JSON shape here: a list of key and value pairs becomes an object, and the
    // additional pair around the per-platform entry makes it an array of one object.
    WriteAsset(
        "ABSettingsDataManager", "ABSettingsDataManager",
        nlohmann::json{
            {"UseABSceneLoadPrevention", settings.prevention},
            {"LogABReadyEvents", settings.logReadyEvents},
            {"ABLoaderDataInEditor", {{"Platform", 5}, {"ABLoaderTemplate", "ABLoaderStandalone"}}},
            {"ABLoaderPerPlatformDataList", {{{"Platform", 7}, {"ABLoaderTemplate", "ABLoaderStandalone"}}}}}
            .dump());
    world_.WriteContent(
        "Resources/ABLoaderStandalone.json",
        R"({"template":{"name":"ABLoaderStandalone","components":[{"type":"ABLoaderStandalone"}]}})");
    // The plain texts differ from the packed ones ("plain line" against "bundled line"), so the
    // text a test gets back shows which source served it.
    world_.WriteContent("Resources/VTL_Episode01/Speech/Absent.txt", "plain absent");
    world_.WriteContent("Resources/VTL_Episode01/Speech/Line.txt", "plain line");
}

// The pieces are joined as raw text without escaping, so fieldsJson must be a complete JSON value
// and type must need no escapes.
void BundleTestWorld::WriteAsset(const std::string& resourcePath, const std::string& type,
                                 const std::string& fieldsJson) {
    world_.WriteContent("Resources/" + resourcePath + ".json",
                        R"({"type":")" + type + R"(","fields":)" + fieldsJson + "}");
}

// The name is appended as it stands, so "../outside" gives a path beside the streaming-assets
// folder, which the escaping-name test relies on.
std::string BundleTestWorld::StreamingPath(const std::string& name) const {
    return engine::Application::StreamingAssetsPath() + "/" + name;
}

void BundleTestWorld::PackBundle(const std::string& name, const std::vector<std::string>& scenes,
                                 const std::vector<std::pair<std::string, std::string>>& assets) {
    engine::ContentBundleWriter writer(name);
    for (const std::string& scene : scenes) {
        // The entry path is the one that log lines and scene data show later, for example
        // "scenes/Both.json". The root object names both scene and bundle, so its origin can be
        // recognised.
        writer.AddScene(
            "scenes/" + scene + ".json",
            nlohmann::json{{"objects", {{{"name", "Root of " + scene + " from " + name}}}}}.dump());
    }
    for (const auto& [assetName, text] : assets) {
        writer.AddAsset(assetName, "assets/" + assetName, text);
    }
    // A failed write marks the test as failed but does not stop it, so later checks may fail as a
    // consequence.
    if (const engine::Status written = writer.Write(StreamingPath(name)); !written) {
        ADD_FAILURE() << written.Message();
    }
}

// What is left out matters too: "Ghost" and "ep01/absent.txt" are not packed although the tables
// list them, and no file is made for "missing".
void BundleTestWorld::PackStandardBundles() {
    PackBundle("ep01_scenes", {"[Ep01] Intro", "[Ep01] Village", "Both"});
    PackBundle("ep02_scenes", {"[Ep02] Intro"});
    PackBundle("ep03_scenes", {"[Ep03] Intro"});
    PackBundle("ep01_shared", {}, {{"ep01/line.txt", "bundled line"}});
    PackBundle("ep02_shared", {}, {{"ep02/line.txt", "bundled line 2"}});
    PackBundle("ep03_shared", {}, {{"ep03/line.txt", "bundled line 3"}});
    WriteFile(StreamingPath("broken"), "PK\x03\x04 this is no bundle");
}

void BundleTestWorld::WriteFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps the bytes unchanged. The temporary stream closes at the end of the
    // statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

void BundleTestWorld::EnterScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    world_.Step();
}

std::string BundleTestWorld::ActiveSceneName() const {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    // With no active scene the result is an empty string, so a comparison fails instead of
    // dereferencing null.
    return active != nullptr ? active->Name() : std::string();
}

// Counts log entries of any level, not occurrences: an entry that holds the text twice counts
// once.
std::size_t BundleTestWorld::CountContaining(const std::string& text) const {
    std::size_t count = 0;
    for (const auto& entry : log_.Entries()) {
        count += entry.message.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}
