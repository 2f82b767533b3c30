// Cost of the key store's one record at a realistic upper size: 10,000 integer and 10,000 string keys
// turned into the stored XML text and read back into maps, against pugixml alone saving and parsing the
// same document, which is the floor any record layer on top of it can reach.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "Growth.h"
#include "SideBySide.h"
#include "engine/NumberFormat.h"
#include "save/SaveRecordXml.h"

namespace {

constexpr int KeyCount = 10000;

constexpr auto kStoreRecord = SaveLoadDataManager::RecordType::SaveLoadUtilitySave;

// The store as a run holds it: loaded from its record at the start, as every run does.
SaveLoadUtilityData MakeStore(int keysPerMap = KeyCount) {
    SaveLoadUtilityData data;
    for (int i = 0; i < keysPerMap; ++i) {
        const std::string index = engine::FormatInt(i);
        data.Ints["Int_" + index] = i * 7919 - 5000000;
        data.Strings["String_" + index] = "value <" + index + "> & more text for key " + index;
    }
    base::Result<SaveRecordXml::Record> record =
        SaveRecordXml::Parse(kStoreRecord, SaveRecordXml::ToXml(SaveLoadUtilitySave::FromData(data)));
    return std::get<SaveLoadUtilitySave>(std::move(*record)).ToData();
}

// The store's live maps to the stored text and back, each step as a run takes it. The write: ForceSave
// makes a new record of the live maps, which the save manager keeps shared as the key's record while its
// write pass turns it into text. The next start's load: the load-all pass parses the text into the key's
// record, which the manager keeps, and the store's load answer copies that record into its live maps.
std::size_t RoundTrip(const SaveLoadUtilityData& live) {
    const auto written = std::make_shared<const SaveRecordXml::Record>(SaveLoadUtilitySave::FromData(live));
    std::string text = SaveRecordXml::ToXml(*written);
    const std::size_t bytes = text.size();
    base::Result<SaveRecordXml::Record> parsed = SaveRecordXml::Parse(kStoreRecord, std::move(text));
    const auto loaded = std::make_shared<const SaveRecordXml::Record>(std::move(*parsed));
    SaveLoadUtilitySave answer = std::get<SaveLoadUtilitySave>(*loaded);
    SaveLoadUtilityData back = std::move(answer).ToData();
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

// The round trip at 1,000, 10,000 and 100,000 keys, half of them integers and half strings: its time per
// key at each size and the growth of that time (see Growth.h).
void KeyStoreRoundTripGrowth(benchmark::State& state) {
    constexpr std::array<std::size_t, 3> sizes{1000, 10000, 100000};
    std::map<std::size_t, SaveLoadUtilityData> stores;
    for (std::size_t keys : sizes) {
        stores[keys] = MakeStore(static_cast<int>(keys / 2));
    }
    Growth(state, sizes, [&](std::size_t keys) { return Timed([&] { RoundTrip(stores[keys]); }); });
}
BENCHMARK(KeyStoreRoundTripGrowth)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
