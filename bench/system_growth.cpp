// How the save system's file work grows: the launcher's save list over a folder of 1, 10 and 100 save
// files, a legacy import of 1, 10 and 100 files, and a transfer log of 100, 1,000 and 10,000 lines. Each
// reports its time per file or line at the three sizes and "growth_ratio" (see Growth.h).
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "Growth.h"
#include "LegacySaveText.h"
#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/NumberFormat.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "launcher/LauncherLoadUIManager.h"
#include "legacy_transfer/VTLLegacyLoadDiagnostics.h"
#include "legacy_transfer/VTLStandaloneSaveFileTransfer.h"

namespace {

using engine::FileSystem;

constexpr std::array<std::size_t, 3> kFileCounts{1, 10, 100};

std::string Number(std::size_t n) {
    return engine::FormatInt(static_cast<std::int64_t>(n));
}

// Empties a folder, keeping the folder.
void Empty(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
}

void WritePlain(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The launcher's continue screen gathering the saves of all four episodes from a folder of n save files,
// spread over the episodes' slot names: 1 and 10 files fill that many of the 20 slots shown, 100 fill
// them all and hold later slots besides.
void SaveListGrowth(benchmark::State& state) {
    engine::testing::TestWorld world;
    const std::string folder = world.PersistentDataPath();
    auto* screen = world.CreateWith<LauncherLoadUIManager>("ContinueScreen");
    constexpr const char* kPrefixes[] = {"Vantrell", "VantrellE2", "VTL_Episode_3", "VTL_Episode_4"};
    std::size_t present = 0;
    Growth(state, kFileCounts, [&](std::size_t files) {
        if (present != files) {
            Empty(folder);
            for (std::size_t i = 0; i < files; ++i) {
                WritePlain(
                    FileSystem::Join(folder, std::string(kPrefixes[i % 4]) + "_" + Number(i / 4) + ".save"),
                    "a save");
            }
            present = files;
        }
        return Timed([&] { screen->FetchLoadData(); });
    });
    if (screen->SaveFiles<4>().size() != 5) {
        state.SkipWithError("the list does not show the saves");
    }
}
BENCHMARK(SaveListGrowth)->Unit(benchmark::kMillisecond)->Iterations(5);

// The transfer panel importing n save files of the separately sold episode 1 (slots 0 to n - 1, each a
// few kilobytes of records) over this edition's n files of that episode, up to its end.
void LegacyImportGrowth(benchmark::State& state) {
    engine::testing::TestWorld world;
    const std::string data = world.PersistentDataPath();
    const std::string text = legacy_save_text::SaveText(1000, {10, 8, 40});
    std::array<std::string, 3> sources;
    for (std::size_t s = 0; s < kFileCounts.size(); ++s) {
        sources[s] = FileSystem::Join(world.Folder(), "standalone" + Number(kFileCounts[s]));
        std::filesystem::create_directories(sources[s]);
        for (std::size_t i = 0; i < kFileCounts[s]; ++i) {
            WritePlain(FileSystem::Join(sources[s], "Vantrell_" + Number(i) + ".save"), text);
        }
    }
    engine::GameObject* object = world.CreateObject("Transfer");
    auto* info = world.CreateWith<engine::Text>("Info", object);
    auto* panel = object->AddComponent<VTL_123::VTLStandaloneSaveFileTransfer>();
    panel->InfoMessage = info;
    world.Step();
    bool ok = true;
    Growth(state, kFileCounts, [&](std::size_t files) {
        Empty(data);
        for (std::size_t i = 0; i < files; ++i) {
            WritePlain(FileSystem::Join(data, "Vantrell_" + Number(i) + ".save"), "this edition's save");
        }
        const std::size_t s = static_cast<std::size_t>(
            std::find(kFileCounts.begin(), kFileCounts.end(), files) - kFileCounts.begin());
        panel->_ep1StandaloneSavePath = sources[s];
        info->SetText("");
        return Timed([&] {
            panel->ImportFromEpisode1();
            ok = world.RunUntil([&] { return info->text == panel->_importingSucessMsg; }, 4.0) && ok;
        });
    });
    if (!ok) {
        state.SkipWithError("the import failed");
    }
}
BENCHMARK(LegacyImportGrowth)->Unit(benchmark::kMillisecond)->Iterations(3);

// A transfer log of n lines, as a transfer of many files writes it.
void TransferLogGrowth(benchmark::State& state) {
    engine::testing::TestWorld world;
    const std::string logs =
        FileSystem::Join(world.PersistentDataPath(), VTL_123::VTLLegacyLoadDiagnostics::kLegacyDebugFolder);
    bool ok = true;
    Growth(state, {100, 1000, 10000}, [&](std::size_t lines) {
        const auto time = Timed([&] {
            for (std::size_t i = 0; i < lines; ++i) {
                ok = VTL_123::VTLLegacyLoadDiagnostics::WriteTransferLog(
                         "Written backup file: " + logs + "/Transfers/Vantrell_" + Number(i) + ".save",
                         false) &&
                     ok;
            }
        });
        ok = VTL_123::VTLLegacyLoadDiagnostics::MarkTransferFinished() && ok;
        std::error_code ec;
        std::filesystem::remove_all(logs, ec);
        return time;
    });
    if (!ok) {
        state.SkipWithError("a log line was not written");
    }
}
BENCHMARK(TransferLogGrowth)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
