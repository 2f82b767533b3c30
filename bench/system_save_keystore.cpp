// Cost of the key store's one record at a realistic upper size: 10,000 integer and 10,000 string keys
// turned into the stored XML text and read back into maps, against pugixml alone saving and parsing the
// same document, which is the floor any record layer on top of it can reach.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <sstream>

#include "SideBySide.h"
#include "engine/NumberFormat.h"
#include "save/SaveRecordXml.h"

namespace {

constexpr int KeyCount = 10000;

std::size_t RoundTrip(const SaveLoadUtilityData& data);

// The store as a run holds it: loaded from its record at the start, as every run does.
SaveLoadUtilityData MakeStore() {
    SaveLoadUtilityData data;
    for (int i = 0; i < KeyCount; ++i) {
        const std::string index = engine::FormatInt(i);
        data.Ints["Int_" + index] = i * 7919 - 5000000;
        data.Strings["String_" + index] = "value <" + index + "> & more text for key " + index;
    }
    base::Result<SaveRecordXml::Record> record =
        SaveRecordXml::Parse(SaveLoadDataManager::RecordType::SaveLoadUtilitySave,
                             SaveRecordXml::ToXml(SaveLoadUtilitySave::FromData(data)));
    return std::get<SaveLoadUtilitySave>(std::move(*record)).ToData();
}

// The store's maps to the record's text and back to maps, as a write and the next start's load do.
std::size_t RoundTrip(const SaveLoadUtilityData& data) {
    std::string text = SaveRecordXml::ToXml(SaveLoadUtilitySave::FromData(data));
    const std::size_t bytes = text.size();
    base::Result<SaveRecordXml::Record> record =
        SaveRecordXml::Parse(SaveLoadDataManager::RecordType::SaveLoadUtilitySave, std::move(text));
    SaveLoadUtilityData back = std::get<SaveLoadUtilitySave>(std::move(*record)).ToData();
    benchmark::DoNotOptimize(back);
    return bytes;
}

void PugixmlSaveAndParse(const pugi::xml_document& source) {
    std::ostringstream stream;
    source.save(stream, "  ", pugi::format_indent, pugi::encoding_utf8);
    const std::string out = stream.str();
    pugi::xml_document parsed;
    benchmark::DoNotOptimize(parsed.load_buffer(out.data(), out.size()));
}

void KeyStoreRecordRoundTrip(benchmark::State& state) {
    const SaveLoadUtilityData data = MakeStore();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = RoundTrip(data);
    }
    state.counters["record_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(KeyStoreRecordRoundTrip)->Unit(benchmark::kMillisecond);

void PugixmlSaveAndParseAlone(benchmark::State& state) {
    const std::string text = SaveRecordXml::ToXml(SaveLoadUtilitySave::FromData(MakeStore()));
    pugi::xml_document source;
    source.load_buffer(text.data(), text.size());
    for (auto _ : state) {
        PugixmlSaveAndParse(source);
    }
}
BENCHMARK(PugixmlSaveAndParseAlone)->Unit(benchmark::kMillisecond);

// The two above in one run, alternately: "ratio" is the round trip's time over pugixml's.
void KeyStoreRoundTripOverPugixml(benchmark::State& state) {
    const SaveLoadUtilityData data = MakeStore();
    const std::string text = SaveRecordXml::ToXml(SaveLoadUtilitySave::FromData(data));
    pugi::xml_document source;
    source.load_buffer(text.data(), text.size());
    SideBySide(
        state, [&data] { RoundTrip(data); }, [&source] { PugixmlSaveAndParse(source); });
}
BENCHMARK(KeyStoreRoundTripOverPugixml)->Unit(benchmark::kMillisecond);

}  // namespace
