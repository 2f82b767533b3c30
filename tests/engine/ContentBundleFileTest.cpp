/*
 * Writes content bundles to a temporary folder, opens them again and checks what can be read and
 * what is refused. Bundles come from the writer directly, from the packer that walks a source
 * folder, or from raw zip calls when a manifest has to be made by hand. Damage is done by reading
 * a finished bundle as bytes, changing them and writing them back. The tests separate faults found
 * on opening from those found only when an entry is read.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/ContentBundleFile.h"
#include "engine/ContentBundlePacker.h"
#include "engine/ContentBundleWriter.h"
#include "engine/testing/ZipForgery.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder named after it, so tests running side by side do not share files.
class ContentBundleFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vantrell_bundle_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an interrupted earlier run may have left, so that checks for absent files
        // start from an empty folder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    static void WriteText(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        // Binary mode keeps the bytes as they are; a line end translated on the way would break
        // archives and comparisons. The temporary stream closes at the end of the statement, so
        // the file is complete on return.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A zip archive whose only entry is a manifest of the given text.
    fs::path ZipWithManifest(const std::string& manifest) {
        const fs::path path = dir_ / "hand_made";
        int code = 0;
        zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        // The last argument of 0 leaves the buffer with the caller and libzip does not copy it, so
        // the manifest must stay alive until the archive is closed.
        zip_source_t* source = zip_source_buffer(archive, manifest.data(), manifest.size(), 0);
        zip_file_add(archive, "manifest.json", source, 0);
        // libzip writes the archive here; before this call the added entry exists only in memory.
        zip_close(archive);
        return path;
    }

    fs::path dir_;
};

// Bytes that deflate cannot shrink, so they stand in the file as they are and can be found and damaged.
std::string Incompressible(std::size_t size) {
    std::string bytes(size, '\0');
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::uint32_t state = 12345;
    for (char& c : bytes) {
        // Unsigned arithmetic wraps at 32 bits by definition, which this generator relies on.
        state = state * 1664525u + 1013904223u;
        // Takes the top byte, because the low bits of such a generator repeat after short periods
        // and might be compressed after all.
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

TEST_F(ContentBundleFileTest, WrittenBundleReadsBackInOrder) {
    engine::ContentBundleWriter writer("ep01_scenes");
    // The scenes and the assets are both added out of alphabetical order ("[" sorts after "A",
    // "music" after "data"), so the lists read back show that the order of adding is kept.
    writer.AddScene("scenes/[Ep01] Intro.json", R"({"objects":[]})");
    writer.AddScene("scenes/A.json", "{}");
    writer.AddAsset("music/theme.txt", "assets/music/theme.txt", "la la");
    writer.AddAsset("data/ref.json", "assets/data/ref.json", R"({"type":"X"})");
    const engine::Status written = writer.Write(dir_ / "ep01_scenes");
    ASSERT_TRUE(written) << written.Message();
    // No temporary file may remain beside the bundle after a successful write.
    EXPECT_FALSE(fs::exists(dir_ / "ep01_scenes.tmp"));

    auto opened = engine::ContentBundleFile::Open(dir_ / "ep01_scenes");
    ASSERT_TRUE(opened) << opened.Message();
    const auto& file = *opened;
    EXPECT_EQ(file->Name(), "ep01_scenes");
    EXPECT_EQ(file->ScenePaths(), (std::vector<std::string>{"scenes/[Ep01] Intro.json", "scenes/A.json"}));
    EXPECT_EQ(file->AssetNames(), (std::vector<std::string>{"music/theme.txt", "data/ref.json"}));
    EXPECT_EQ(file->ReadAsset("music/theme.txt").ValueOr(""), "la la");
    EXPECT_EQ(file->ReadEntry("scenes/A.json").ValueOr(""), "{}");
    // An asset's name and its entry in the archive are separate: callers ask by name, and this
    // gives the path it is stored under.
    EXPECT_EQ(file->AssetEntry("data/ref.json").value_or(""), "assets/data/ref.json");
    EXPECT_FALSE(file->HasAsset("missing"));
    const auto missing = file->ReadAsset("missing");
    EXPECT_FALSE(missing);
    // The error has to name the asset that was asked for.
    EXPECT_NE(missing.Message().find("missing"), std::string::npos);

    // A bundle opened from memory has no file, so the second argument serves as its path.
    auto inMemory = engine::ContentBundleFile::OpenFromMemory(ReadText(dir_ / "ep01_scenes"), "fetched");
    ASSERT_TRUE(inMemory) << inMemory.Message();
    EXPECT_EQ((*inMemory)->Path(), "fetched");
    EXPECT_EQ((*inMemory)->ReadAsset("music/theme.txt").ValueOr(""), "la la");
    // The text begins with the letters of a zip signature, so looking at those two alone would not
    // be enough to refuse it.
    EXPECT_FALSE(engine::ContentBundleFile::OpenFromMemory("PK junk", "junk"));
}

TEST_F(ContentBundleFileTest, PackerTakesScenesAndAssetsFromTheFolder) {
    const fs::path source = dir_ / "src" / "ep02_scenes";
    WriteText(source / "scenes" / "b.json", "B");
    WriteText(source / "scenes" / "sub" / "a.json", "A");
    WriteText(source / "assets" / "VTL_Episode02" / "References.json", "R");
    const engine::Status packed =
        engine::ContentBundlePacker::PackFolder(source, dir_ / "out" / "ep02_scenes");
    ASSERT_TRUE(packed) << packed.Message();
    const std::string first = ReadText(dir_ / "out" / "ep02_scenes");

    auto file = engine::ContentBundleFile::Open(dir_ / "out" / "ep02_scenes");
    ASSERT_TRUE(file) << file.Message();
    EXPECT_EQ((*file)->Name(), "ep02_scenes");
    // Scenes in subfolders are found too and keep their path from the source folder, while assets
    // are named by their path below "assets".
    EXPECT_EQ((*file)->ScenePaths(), (std::vector<std::string>{"scenes/b.json", "scenes/sub/a.json"}));
    EXPECT_EQ((*file)->ReadAsset("VTL_Episode02/References.json").ValueOr(""), "R");
    // Lets go of the open bundle before the same path is packed over.
    file->reset();

    // Packing the same sources again gives the same bytes, so builds do not churn.
    ASSERT_TRUE(engine::ContentBundlePacker::PackFolder(source, dir_ / "out" / "ep02_scenes"));
    EXPECT_EQ(ReadText(dir_ / "out" / "ep02_scenes"), first);
}

// Files are accepted only below "scenes" and "assets". One stray file stops the whole packing, is
// named in the error, and no output file is left.
TEST_F(ContentBundleFileTest, PackerRefusesStrayFilesAndMissingFolders) {
    const fs::path source = dir_ / "stray";
    WriteText(source / "scenes" / "a.json", "A");
    WriteText(source / "notes.txt", "?");
    const engine::Status stray = engine::ContentBundlePacker::PackFolder(source, dir_ / "stray_out");
    EXPECT_FALSE(stray);
    EXPECT_NE(stray.Message().find("notes.txt"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "stray_out"));
    EXPECT_FALSE(engine::ContentBundlePacker::PackFolder(dir_ / "none", dir_ / "none_out"));
}

TEST_F(ContentBundleFileTest, BadFilesDoNotOpen) {
    WriteText(dir_ / "garbage", "this is not a zip archive at all");
    engine::ContentBundleWriter writer("whole");
    writer.AddScene("scenes/s.json", Incompressible(4096));
    ASSERT_TRUE(writer.Write(dir_ / "whole"));
    const std::string whole = ReadText(dir_ / "whole");
    // A zip keeps its directory of entries at the end, so the first half has lost it although its
    // beginning is intact.
    WriteText(dir_ / "truncated", whole.substr(0, whole.size() / 2));

    struct Case {
        const char* what;
        fs::path path;
    };
    const Case cases[] = {
        {"missing file", dir_ / "absent"},
        {"a folder", dir_},
        {"not a zip", dir_ / "garbage"},
        {"truncated", dir_ / "truncated"},
        {"manifest not JSON", ZipWithManifest("{nope")},
        {"manifest without name", ZipWithManifest(R"({"format":1})")},
        {"unknown format", ZipWithManifest(R"({"format":99,"name":"x"})")},
        {"scene entry missing", ZipWithManifest(R"({"format":1,"name":"x","scenes":["scenes/gone.json"]})")},
        {"asset entry missing",
         ZipWithManifest(R"({"format":1,"name":"x","assets":[{"name":"a","entry":"assets/a"}]})")},
        {"asset record malformed", ZipWithManifest(R"({"format":1,"name":"x","assets":[7]})")},
        {"repeated asset name",
         ZipWithManifest(R"({"format":1,"name":"x","assets":[{"name":"a","entry":"manifest.json"},)"
                         R"({"name":"a","entry":"manifest.json"}]})")},
    };
    for (const Case& c : cases) {
        const auto file = engine::ContentBundleFile::Open(c.path);
        EXPECT_FALSE(file) << c.what;
        // A refusal must also say something; an empty message would leave the caller with a bare
        // failure.
        EXPECT_FALSE(file.Message().empty()) << c.what;
    }
}

TEST_F(ContentBundleFileTest, DamagedEntryFailsItsChecksumOnRead) {
    const std::string payload = Incompressible(8192);
    engine::ContentBundleWriter writer("damaged");
    writer.AddAsset("blob", "assets/blob", payload);
    ASSERT_TRUE(writer.Write(dir_ / "damaged"));
    std::string bytes = ReadText(dir_ / "damaged");
    // The payload cannot be compressed, so it stands in the file unchanged and 32 bytes from its
    // middle are enough to find it.
    const std::size_t at = bytes.find(payload.substr(4000, 32));
    ASSERT_NE(at, std::string::npos);
    // XOR with a mask other than zero is certain to change the byte. The file keeps its length, so
    // the offsets in the zip directory stay right.
    bytes[at + 5] = static_cast<char>(bytes[at + 5] ^ 0x5a);
    WriteText(dir_ / "damaged", bytes);

    auto file = engine::ContentBundleFile::Open(dir_ / "damaged");
    // Opening still succeeds, since the names and the directory are unharmed; the damage comes out
    // when the entry is read.
    ASSERT_TRUE(file) << file.Message();
    const auto blob = (*file)->ReadAsset("blob");
    EXPECT_FALSE(blob);
    EXPECT_FALSE(blob.Message().empty());
}

// A forged size is refused before anything is allocated for it, and a size that the stored bytes could hold
// but do not is found out as they are read.
TEST_F(ContentBundleFileTest, AnEntryThatDeclaresMoreBytesThanItHoldsIsRefused) {
    struct Case {
        const char* what;
        std::uint32_t declared;
        const char* error;
    };
    const Case cases[] = {
        {"a gibibyte", 1u << 30, "entry \"assets/blob\" declares more bytes than it holds"},
        {"a little more", 8192 + 100, "cannot read entry \"assets/blob\""},
        {"a little less", 8192 - 100, "cannot read entry \"assets/blob\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ContentBundleWriter writer("forged");
        writer.AddAsset("blob", "assets/blob", std::string(8192, 'a'));
        ASSERT_TRUE(writer.Write(dir_ / "forged"));
        std::string bytes = ReadText(dir_ / "forged");
        // Changes the size the archive states for the entry and leaves the stored data alone.
        ASSERT_TRUE(engine::testing::DeclareZipEntrySize(bytes, "assets/blob", c.declared));
        WriteText(dir_ / "forged", bytes);
        auto file = engine::ContentBundleFile::Open(dir_ / "forged");
        ASSERT_TRUE(file) << file.Message();
        const auto blob = (*file)->ReadAsset("blob");
        // Must be an assertion that stops the test, because the next line goes on to use the error
        // message.
        ASSERT_FALSE(blob);
        EXPECT_NE(blob.Message().find(c.error), std::string::npos) << blob.Message();
    }
}

}  // namespace
