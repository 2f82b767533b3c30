// Cost of the key store's one record at a realistic upper size: 10,000 integer and 10,000 string keys
// turned into the stored XML text and read back into maps, against pugixml alone saving and parsing the
// same document, which is the floor any record layer on top of it can reach.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <sstream>

#include "engine/NumberFormat.h"
#include "save/SaveRecordXml.h"

namespace {

constexpr int KeyCount = 10000;

SaveLoadUtilityData MakeStore() {
    SaveLoadUtilityData data;
    for (int i = 0; i < KeyCount; ++i) {
        const std::string index = engine::FormatInt(i);
        data.Ints["Int_" + index] = i * 7919 - 5000000;
        data.Strings["String_" + index] = "value <" + index + "> & more text for key " + index;
    }
    return data;
}

void KeyStoreRecordRoundTrip(benchmark::State& state) {
    const SaveLoadUtilityData data = MakeStore();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = SaveRecordXml::ToXml(SaveLoadUtilitySave::FromData(data));
        std::string error;
        std::optional<SaveRecordXml::Record> record =
            SaveRecordXml::Parse(SaveLoadDataManager::RecordType::SaveLoadUtilitySave, text, error);
        SaveLoadUtilityData back = std::get<SaveLoadUtilitySave>(*record).ToData();
        benchmark::DoNotOptimize(back);
        bytes = text.size();
    }
    state.counters["record_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(KeyStoreRecordRoundTrip)->Unit(benchmark::kMillisecond);

void PugixmlSaveAndParseAlone(benchmark::State& state) {
    const std::string text = SaveRecordXml::ToXml(SaveLoadUtilitySave::FromData(MakeStore()));
    pugi::xml_document source;
    source.load_buffer(text.data(), text.size());
    for (auto _ : state) {
        std::ostringstream stream;
        source.save(stream, "  ", pugi::format_indent, pugi::encoding_utf8);
        const std::string out = stream.str();
        pugi::xml_document parsed;
        benchmark::DoNotOptimize(parsed.load_buffer(out.data(), out.size()));
    }
}
BENCHMARK(PugixmlSaveAndParseAlone)->Unit(benchmark::kMillisecond);

}  // namespace
