/*
 * Checks how assets are found by a path without extension, cached, dropped and validated. The
 * tests write files into the TestWorld's content folder and read them back through the static
 * Resources calls. Those calls share one cache, which Load and LoadAll fill and the unload calls
 * empty, so comparing pointers tells a cached asset from one read anew. Bad input comes back as a
 * null pointer, an empty list or a failed Status.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/AsyncOperation.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/testing/TestWorld.h"

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, and the cache counts checked below need a
    // start with nothing cached.
    engine::testing::TestWorld world;
};

TEST_F(ResourcesTest, TextAssetsAreCachedByPathUntilUnloaded) {
    world.WriteContent("Resources/locale/files.txt", "english\n");
    auto first = engine::Resources::Load<engine::TextAsset>("locale/files");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text(), "english\n");
    EXPECT_EQ(first->Name(), "files");
    // The untyped Load must find the same cache entry as the typed one.
    EXPECT_EQ(engine::Resources::Load("locale/files"), first);
    engine::Resources::Unload(first);
    auto second = engine::Resources::Load<engine::TextAsset>("locale/files");
    // The variable first still holds the old asset, so its address cannot be reused and different
    // pointers do mean a new object.
    EXPECT_NE(second, first) << "an unloaded asset is read anew";
    EXPECT_EQ(first->Text(), "english\n") << "a holder keeps its copy";
}

TEST_F(ResourcesTest, LoadAllReadsAFolderInPathOrder) {
    world.WriteContent("Resources/Lang/English/b.txt", "b");
    world.WriteContent("Resources/Lang/English/a.txt", "a");
    world.WriteContent("Resources/Lang/English/Sub/c.txt", "c");
    world.WriteContent("Resources/Lang/French/x.txt", "x");
    auto texts = engine::Resources::LoadAll<engine::TextAsset>("Lang/English");
    ASSERT_EQ(texts.size(), 3u);
    // 'S' is 83 and 'a' is 97, so capitals come first. The subfolder is included, and the French
    // folder beside it is not.
    EXPECT_EQ(texts[0]->Text(), "c") << "'Sub/c' sorts before 'a' by byte value";
    EXPECT_EQ(texts[1]->Text(), "a");
    EXPECT_EQ(texts[2]->Text(), "b");
    // LoadAll caches each file under its own path, so a single Load returns the same object.
    EXPECT_EQ(engine::Resources::Load("Lang/English/a"), texts[1]);
}

TEST_F(ResourcesTest, UnloadUnusedDropsOnlyWhatNobodyHolds) {
    world.WriteContent("Resources/kept.txt", "k");
    world.WriteContent("Resources/dropped.txt", "d");
    auto kept = engine::Resources::Load("kept");
    // The pointer returned by Load is gone at the end of this statement and the Ref does not keep
    // the asset alive, which leaves only the cache holding it.
    engine::Ref<engine::Object> droppedRef(engine::Resources::Load("dropped").get());
    EXPECT_EQ(engine::Resources::CachedCount(), 2u);
    auto operation = engine::Resources::UnloadUnusedAssets();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(engine::Resources::CachedCount(), 1u);
    EXPECT_FALSE(droppedRef) << "an asset nobody holds is gone";
    EXPECT_EQ(engine::Resources::Load("kept"), kept);
}

TEST_F(ResourcesTest, MissingOrOutsidePathsGiveNothing) {
    // This file lies one level above Resources, so "../secret" would reach it if the path were
    // simply appended.
    world.WriteContent("secret.txt", "outside the resources folder");
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Load("nothing/here"), nullptr);
    EXPECT_EQ(engine::Resources::Load("../secret"), nullptr);
    EXPECT_EQ(engine::Resources::Load("/etc/passwd"), nullptr);
    EXPECT_TRUE(engine::Resources::LoadAll("..").empty());
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0u) << "a missing resource is not an error";
}

TEST_F(ResourcesTest, AssetTextFromElsewhereIsReadTheSameWay) {
    engine::Status status = engine::Status::Ok();
    auto text = engine::Resources::ReadAsset("line", ".txt", "Subtitles", "bundle.zip:Subtitles.txt", status);
    ASSERT_TRUE(status);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::TextAsset>(text)->Text(), "line");
    // The same status is passed again, so it must change from success to failure. The message
    // names the source given in the last argument, as this text has no file under Resources.
    auto broken = engine::Resources::ReadAsset("{", ".json", "X", "bundle.zip:X.json", status);
    EXPECT_EQ(broken, nullptr);
    EXPECT_NE(status.Message().find("bundle.zip:X.json"), std::string::npos) << status.Message();
}

TEST_F(ResourcesTest, CheckAllReadsEveryFileAndNamesTheFirstBrokenOne) {
    world.WriteContent("Resources/Texts/notes.txt", "fine");
    world.WriteContent("Resources/Templates/Lamp.json", R"({"template": {"name": "Lamp"}})");
    EXPECT_TRUE(engine::Resources::CheckAll());
    EXPECT_EQ(engine::Resources::CachedCount(), 0u) << "checking caches nothing";
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // Each expected text is only a part of the message. Tree.json is well formed and fails deeper
    // down, so its message must also give the path of the nested object, 'T/C'.
    const Case cases[] = {
        {"Resources/Unused/Empty.json", "", "Empty.json is empty"},
        {"Resources/Unused/Blank.txt", "", "Blank.txt is empty"},
        {"Resources/Unused/Cut.json", R"({"type": "Nope", "fie)", "Cut.json: malformed JSON"},
        {"Resources/Unused/Tree.json",
         R"({"template": {"name": "T", "children": [{"name": "C", "components": [{"type": "Nope"}]}]}})",
         "Tree.json: object 'T/C': unknown component type 'Nope'"},
    };
    for (const Case& c : cases) {
        world.WriteContent(c.file, c.text);
        const engine::Status status = engine::Resources::CheckAll();
        EXPECT_FALSE(status) << c.file;
        EXPECT_NE(status.Message().find(c.expected), std::string::npos) << status.Message();
        // Only the first broken file is named, so this one has to go before the next case writes
        // its own.
        std::filesystem::remove(std::filesystem::path(world.ContentPath()) / c.file);
    }
}

}  // namespace
