// Any scene text either fails with a message naming the file or builds (into a scene that is then
// thrown away); nothing crashes, hangs or grows without bound.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Runtime runtime{engine::RuntimeOptions{}};
    engine::Log::SetStderrEnabled(false);
    const std::string origin = "fuzz.json";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json document;
    engine::Status status = engine::SceneLoader::Parse(text, origin, document);
    if (status) {
        engine::Scene scratch("Fuzz", origin, -1);
        status = engine::SceneLoader::Build(document, origin, scratch);
        if (!status && scratch.RootCount() != 0) {
            std::abort();
        }
    }
    if (!status && status.Message().rfind(origin, 0) != 0) {
        std::abort();
    }
    return 0;
}
