// Any preferences file is either read whole or kept aside (never lost), and a file read whole is
// written back as a text that reads to the same values (the second write gives the same text).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"

namespace fs = std::filesystem;

namespace {

// One folder and one runtime serve the whole process: both statics are built on the first call,
// the folder first because the runtime's options read it.
engine::Runtime& World() {
    static const std::string folder = [] {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (fs::temp_directory_path() / "vantrell-fuzz-prefs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return pattern;
    }();
    static engine::Runtime runtime([] {
        engine::RuntimeOptions options;
        options.persistentDataFolder = folder;
        return options;
    }());
    engine::Log::SetStderrEnabled(false);
    return runtime;
}

// A failed save and a failed read both come back as nullopt.
std::optional<std::string> SaveAndRead(engine::Runtime& runtime) {
    if (!engine::Prefs::Save()) {
        return std::nullopt;
    }
    base::Result<std::string> text = engine::FileSystem::ReadText(runtime.GetPrefs().FilePath());
    if (!text) {
        return std::nullopt;
    }
    return std::move(*text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Runtime& runtime = World();
    const std::string folder = runtime.Options().persistentDataFolder;
    const std::string file = engine::FileSystem::Join(folder, engine::Prefs::kFileName);
    // The folder outlives each input, so leftovers are removed first; an old ".bad" file would
    // otherwise be taken for this input's.
    for (const std::string& old : engine::FileSystem::List(folder)) {
        engine::FileSystem::Delete(old);
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!engine::FileSystem::WriteText(file, text)) {
        std::abort();
    }
    // Replacing the Prefs object makes the runtime start over from the file just written.
    runtime.GetPrefs() = engine::Prefs(folder);
    const std::string aside = file + ".bad";
    if (engine::FileSystem::IsFile(aside)) {
        const base::Result<std::string> kept = engine::FileSystem::ReadText(aside);
        // The kept copy must match the input byte for byte.
        if (!kept || *kept != text) {
            std::abort();
        }
        return 0;
    }
    const std::optional<std::string> first = SaveAndRead(runtime);
    if (!first) {
        std::abort();
    }
    runtime.GetPrefs() = engine::Prefs(folder);
    // Since first holds a value here, a nullopt from the second save compares unequal and aborts
    // too.
    if (engine::FileSystem::IsFile(aside) || SaveAndRead(runtime) != first) {
        std::abort();
    }
    return 0;
}
