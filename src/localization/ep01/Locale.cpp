#include "localization/ep01/Locale.h"

#include <cctype>
#include <charconv>

#include "engine/Log.h"

namespace VTL_Episode01 {

std::string Locale::Get(std::string_view key) {
    std::string lowered(key);
    for (char& c : lowered) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    int number = 0;
    const auto [end, error] = std::from_chars(lowered.data(), lowered.data() + lowered.size(), number);
    if (lowered.empty() || error != std::errc{} || end != lowered.data() + lowered.size()) {
        engine::Log::Error("Locale: ID for key \"" + lowered + "\" not found - faled to parse to int.");
    }
    return lowered;
}

}  // namespace VTL_Episode01
