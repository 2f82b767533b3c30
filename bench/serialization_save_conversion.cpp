#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "SideBySide.h"
#include "legacy_transfer/BinarySerializationStreamAnalyzer.h"
#include "legacy_transfer/VTLStandaloneSaveFileTransfer.h"
#include "serialization/Base64.h"
#include "serialization/NrbfBuildObject.h"
#include "serialization/NrbfGraphBuilder.h"

namespace {

using serialization::NrbfBuildObject;
using serialization::NrbfBuildValue;
using serialization::NrbfPrimitive;
using serialization::NrbfTypeInfo;

constexpr const char* kLibrary = "GameScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::size_t kTargetTextSize = 16u << 20;

std::string Encode(const std::shared_ptr<NrbfBuildObject>& root) {
    return serialization::Base64::Encode(*serialization::NrbfGraphBuilder::Write(root));
}

struct SaveShape {
    std::size_t objectsPerScene;
    std::size_t dataTextSize;
};

// A separately sold episode's save grown to 16 MiB the way long saves grow: the main
// record with a large variables text, and a level stream of many scenes, each remembering
// objects whose state texts (containers, conversations, positions) are a few hundred bytes.
// The dense shape instead fills the same size with tiny records, the analyser's worst case.
constexpr SaveShape kRealisticSave{100, 400};
constexpr SaveShape kDenseRecords{200, 40};

std::string MakeSaveText(const SaveShape& shape) {
    auto main = NrbfBuildObject::Class("Qv.MainData", kLibrary);
    std::string variables;
    for (int i = 0; variables.size() < 1024 * 1024; ++i) {
        variables += std::to_string(i) + ":" + std::to_string(i % 7) + "|";
    }
    main->Add("currentPlayerID", NrbfPrimitive::Int32(0))
        .Add("timeScale", NrbfPrimitive::Single(1))
        .AddString("runtimeVariablesData", variables)
        .AddString("menuLockData", "")
        .Add("movementMethod", NrbfPrimitive::Int32(0));
    auto player = NrbfBuildObject::Class("Qv.PlayerData", kLibrary);
    player->Add("playerID", NrbfPrimitive::Int32(0))
        .Add("currentScene", NrbfPrimitive::Int32(12))
        .Add("previousScene", NrbfPrimitive::Int32(11))
        .AddString("currentSceneName", "Ep1_Scene12")
        .AddString("previousSceneName", "Ep1_Scene11")
        .Add("playerLocX", NrbfPrimitive::Single(1.5f))
        .Add("playerLocY", NrbfPrimitive::Single(-2.25f))
        .Add("playerLocZ", NrbfPrimitive::Single(0))
        .AddString("inventoryData", "3|7|12")
        .Add("playerUpLock", NrbfPrimitive::Boolean(false));
    auto save = NrbfBuildObject::Class("Qv.SaveData", kLibrary);
    save->AddObject("mainData", main)
        .AddObject("playerData",
                   NrbfBuildObject::List(NrbfTypeInfo::Class("Qv.PlayerData", kLibrary), {player}));
    const std::string mainText = "Binary" + Encode(save) + "||";

    // About 3 bytes of stream per 4 of text: size the level stream to fill the text.
    const std::size_t levelBytes = (kTargetTextSize - mainText.size()) / 4 * 3;
    std::vector<NrbfBuildValue> levels;
    std::size_t estimate = 0;
    for (int scene = 0; estimate < levelBytes; ++scene) {
        std::vector<NrbfBuildValue> scripts;
        for (std::size_t object = 0; object < shape.objectsPerScene && estimate < levelBytes; ++object) {
            auto script = NrbfBuildObject::Class("Qv.ScriptData", kLibrary);
            std::string data = "True|" + std::to_string(object) + "|" + std::to_string(scene) + "|";
            while (data.size() < shape.dataTextSize) {
                data += std::to_string(data.size() * 7 % 1000) + ":0.5:-1.25|";
            }
            estimate += 28 + data.size();
            script->Add("objectID", NrbfPrimitive::Int32(scene * 1000 + static_cast<int>(object)))
                .AddString("data", data);
            scripts.emplace_back(script);
        }
        auto level = NrbfBuildObject::Class("Qv.LevelData", kLibrary);
        level->Add("sceneNumber", NrbfPrimitive::Int32(scene))
            .AddObject("allScriptData",
                       NrbfBuildObject::List(NrbfTypeInfo::Class("Qv.ScriptData", kLibrary), scripts))
            .AddString("localVariablesData", "0:1|1:0");
        levels.emplace_back(level);
    }
    return mainText + Encode(NrbfBuildObject::List(NrbfTypeInfo::Class("Qv.LevelData", kLibrary), levels));
}

const std::string& SaveText(const SaveShape& shape) {
    static const std::string realistic = MakeSaveText(kRealisticSave);
    static const std::string dense = MakeSaveText(kDenseRecords);
    return &shape == &kDenseRecords ? dense : realistic;
}

// The two Base64 blocks of a save text, without its tag.
std::pair<std::string_view, std::string_view> Blocks(std::string_view text) {
    if (text.substr(0, 6) == "Binary") {
        text.remove_prefix(6);
    }
    const auto bar = text.find("||");
    return {text.substr(0, bar), text.substr(bar + 2)};
}

// The conversion the transfer makes of one decoded stream: analyse, then rewrite.
std::optional<std::string> Convert(const std::vector<std::uint8_t>& bytes) {
    serialization::BinaryReader stream(bytes);
    VTL_123::BinarySerializationStreamAnalyzer analyzer;
    auto cuts = analyzer.Read(stream);
    if (!cuts) {
        return std::nullopt;
    }
    return VTL_123::VTLStandaloneSaveFileTransfer::GetStringToWrite(VTL_123::CEepisodeIDenum::Ep1, bytes,
                                                                    *cuts);
}

void DecodeSaveText(benchmark::State& state, const SaveShape& shape) {
    const auto [mainBlock, levelBlock] = Blocks(SaveText(shape));
    for (auto _ : state) {
        auto main = serialization::Base64::Decode(mainBlock);
        auto levels = serialization::Base64::Decode(levelBlock);
        benchmark::DoNotOptimize(main);
        benchmark::DoNotOptimize(levels);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SaveText(shape).size()));
}

// Analysis and rewrite of both streams, from their decoded bytes.
void AnalyseAndRewrite(benchmark::State& state, const SaveShape& shape) {
    const auto [mainBlock, levelBlock] = Blocks(SaveText(shape));
    const std::vector<std::uint8_t> streams[] = {*serialization::Base64::Decode(mainBlock),
                                                 *serialization::Base64::Decode(levelBlock)};
    for (auto _ : state) {
        for (const auto& stream : streams) {
            auto rewritten = Convert(stream);
            if (!rewritten) {
                state.SkipWithError("analysis failed");
                return;
            }
            benchmark::DoNotOptimize(rewritten);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SaveText(shape).size()));
}

// What the transfer does per file: decode each block, analyse and rewrite it, join the text.
void ConvertSaveText(benchmark::State& state, const SaveShape& shape) {
    const auto [mainBlock, levelBlock] = Blocks(SaveText(shape));
    for (auto _ : state) {
        std::string text = "Binary";
        for (auto block : {mainBlock, levelBlock}) {
            auto rewritten = Convert(*serialization::Base64::Decode(block));
            if (!rewritten) {
                state.SkipWithError("analysis failed");
                return;
            }
            text += (text.size() > 6 ? "||" : "") + *rewritten;
        }
        text += "VTLStandaloneEpisodeSaveFile";
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SaveText(shape).size()));
}

// Analysis and rewrite against the Base64 decode of the same text, alternately in one run: "ratio" is
// the conversion's time over the decode's.
void AnalyseAndRewriteOverDecode(benchmark::State& state, const SaveShape& shape) {
    const auto [mainBlock, levelBlock] = Blocks(SaveText(shape));
    const std::vector<std::uint8_t> streams[] = {*serialization::Base64::Decode(mainBlock),
                                                 *serialization::Base64::Decode(levelBlock)};
    bool failed = false;
    SideBySide(
        state,
        [&] {
            for (const auto& stream : streams) {
                auto rewritten = Convert(stream);
                failed = failed || !rewritten;
                benchmark::DoNotOptimize(rewritten);
            }
        },
        [&] {
            auto main = serialization::Base64::Decode(mainBlock);
            auto levels = serialization::Base64::Decode(levelBlock);
            benchmark::DoNotOptimize(main);
            benchmark::DoNotOptimize(levels);
        });
    if (failed) {
        state.SkipWithError("analysis failed");
    }
}

BENCHMARK_CAPTURE(DecodeSaveText, realistic, kRealisticSave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyseAndRewrite, realistic, kRealisticSave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConvertSaveText, realistic, kRealisticSave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeSaveText, dense_records, kDenseRecords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyseAndRewrite, dense_records, kDenseRecords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConvertSaveText, dense_records, kDenseRecords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyseAndRewriteOverDecode, realistic, kRealisticSave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyseAndRewriteOverDecode, dense_records, kDenseRecords)->Unit(benchmark::kMillisecond);

}  // namespace
