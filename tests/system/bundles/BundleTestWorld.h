#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"

// A test world with a small bundle set-up of its own: a build list ("Launcher", "Both"), the four bundle
// tables and helpers to pack bundle files into the world's streaming-assets folder.
//
// Scene table (position = number):
//   0 Launcher (build)          1 [Ep01] Intro (ep01_scenes)   2 [Ep01] Village (ep01_scenes)
//   3 [Ep02] Intro (ep02_scenes) 4 [Ep03] Intro (ep03_scenes)  5 Both (build, also in ep01_scenes)
//   6 Ghost (ep01_scenes, absent from the bundle)              7 Loose (neither bundle nor build)
//   8 Broken (bundle "broken", a corrupt file)                 9 Missing (bundle "missing", no file)
//  10 Escaping (bundle "../outside")
// Required bundles: ep01_shared (1), ep02_shared (2), ep03_shared (3).
// Asset table: ep01_shared serves "VTL_Episode01/Speech/Line" as "ep01/line.txt" and
// "VTL_Episode01/Speech/Absent" as "ep01/absent.txt" (not in the bundle; a plain resource exists).
class BundleTestWorld {
public:
    struct Settings {
        bool prevention = false;
        bool logReadyEvents = false;
    };

    BundleTestWorld();
    explicit BundleTestWorld(Settings settings);

    engine::testing::TestWorld& World() { return world_; }
    engine::LogCapture& Log() { return log_; }
    const engine::LogCapture& Log() const { return log_; }
    std::string StreamingPath(const std::string& name) const;

    // Packs a bundle of empty scenes and text assets into the streaming-assets folder.
    void PackBundle(const std::string& name, const std::vector<std::string>& scenes,
                    const std::vector<std::pair<std::string, std::string>>& assets = {});
    void PackStandardBundles();
    void WriteFile(const std::string& path, const std::string& bytes);
    void WriteAsset(const std::string& resourcePath, const std::string& type, const std::string& fieldsJson);

    // Loads a build-list scene and steps a frame so that it is the active scene.
    void EnterScene(const std::string& name);
    std::string ActiveSceneName() const;
    std::size_t CountContaining(const std::string& text) const;

private:
    void WriteTables(const Settings& settings);

    engine::LogCapture log_;
    engine::testing::TestWorld world_;
};
