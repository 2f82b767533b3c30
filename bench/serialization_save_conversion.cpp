#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "LegacySaveText.h"
#include "SideBySide.h"
#include "legacy_transfer/BinarySerializationStreamAnalyzer.h"
#include "legacy_transfer/VTLStandaloneSaveFileTransfer.h"
#include "serialization/Base64.h"

namespace {

constexpr std::size_t kTargetTextSize = 16u << 20;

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
    const std::string mainText = legacy_save_text::MainText(1024 * 1024);
    // About 3 bytes of stream per 4 of text, and 28 bytes of records around each state text: size the
    // level stream to fill the text.
    const std::size_t levelBytes = (kTargetTextSize - mainText.size()) / 4 * 3;
    const std::size_t levelSize = shape.objectsPerScene * (28 + shape.dataTextSize);
    return mainText +
           serialization::Base64::Encode(legacy_save_text::LevelStream(
               {(levelBytes + levelSize - 1) / levelSize, shape.objectsPerScene, shape.dataTextSize}));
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

// An old episode's level data as many small records: 100,000 levels each remembering 8 objects, about
// 43 MB of stream. Its analysis against the Base64 decode of the same bytes' text, alternately in one
// run: "ratio" is the analysis' time over the decode's.
void ManySmallRecordsAnalysisOverDecode(benchmark::State& state) {
    static const std::vector<std::uint8_t> stream = legacy_save_text::LevelStream({100000, 8, 19});
    static const std::string text = serialization::Base64::Encode(stream);
    bool failed = false;
    SideBySide(
        state,
        [&] {
            serialization::BinaryReader reader(stream);
            VTL_123::BinarySerializationStreamAnalyzer analyzer;
            auto cuts = analyzer.Read(reader);
            failed = failed || !cuts;
            benchmark::DoNotOptimize(cuts);
        },
        [&] {
            auto bytes = serialization::Base64::Decode(text);
            benchmark::DoNotOptimize(bytes);
        });
    if (failed) {
        state.SkipWithError("analysis failed");
    }
    state.counters["stream_mb"] = static_cast<double>(stream.size()) / 1e6;
}
BENCHMARK(ManySmallRecordsAnalysisOverDecode)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(DecodeSaveText, realistic, kRealisticSave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyseAndRewrite, realistic, kRealisticSave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConvertSaveText, realistic, kRealisticSave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeSaveText, dense_records, kDenseRecords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyseAndRewrite, dense_records, kDenseRecords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConvertSaveText, dense_records, kDenseRecords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyseAndRewriteOverDecode, realistic, kRealisticSave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyseAndRewriteOverDecode, dense_records, kDenseRecords)->Unit(benchmark::kMillisecond);

}  // namespace
