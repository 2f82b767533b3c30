// Any input script either fails with a message naming the file and a line, or reads to events in
// time order whose times are finite and not negative.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vantrell::InputScript script;
    const engine::Status status = vantrell::InputScript::Parse(text, "fuzz.script", script);
    if (!status) {
        if (status.Message().rfind("fuzz.script line ", 0) != 0 ||
            status.Message().size() > vantrell::InputScript::kMaxLineBytes + 200) {
            std::abort();
        }
        return 0;
    }
    double last = 0.0;
    for (const vantrell::ScriptEvent& event : script.Events()) {
        if (!std::isfinite(event.time) || event.time < last) {
            std::abort();
        }
        last = event.time;
    }
    return 0;
}
