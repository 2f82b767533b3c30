/*
 * Feeds arbitrary bytes to the analyzer, turns the consumed bytes and the cuts into Base64 text,
 * then decodes that text and analyses it a second time. A broken expectation aborts, which the
 * fuzzer reports as a crash.
 */
#include <cstdint>
#include <cstdlib>
#include <span>

#include "legacy_transfer/BinarySerializationStreamAnalyzer.h"
#include "legacy_transfer/StandaloneStreamRewrite.h"
#include "serialization/Base64.h"

// Any input either fails with an error or yields cuts that rewrite cleanly, and the
// rewritten stream analyses again with nothing left to rewrite.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    serialization::BinaryReader stream(bytes);
    VTL_123::BinarySerializationStreamAnalyzer analyzer;
    auto cuts = analyzer.Read(stream);
    if (!cuts) {
        if (!analyzer.Error() || analyzer.Error()->message.empty()) {
            std::abort();
        }
        return 0;
    }
    // Only consumed bytes are rewritten: if a 100-byte input holds a stream that ends at 60, the
    // last 40 are left out.
    const std::span<const std::uint8_t> read = bytes.first(stream.Position());
    auto text =
        VTL_123::StandaloneStreamRewrite::GetStringToWrite(VTL_123::CEepisodeIDenum::Ep2, read, *cuts);
    if (!text) {
        std::abort();
    }
    auto rewritten = serialization::Base64::Decode(*text);
    if (!rewritten) {
        std::abort();
    }
    serialization::BinaryReader again(*rewritten);
    VTL_123::BinarySerializationStreamAnalyzer second;
    auto secondCuts = second.Read(again);
    // The position test also catches surplus bytes behind the rewritten stream.
    if (!secondCuts || !secondCuts->empty() || again.Position() != rewritten->size()) {
        std::abort();
    }
    return 0;
}
