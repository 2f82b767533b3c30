/*
 * Uses the enumeration's numeric value as an index into a table of names.
 */
#include "core/TargetPlatformNames.h"

#include <array>

#include "engine/NumberFormat.h"

std::string TargetPlatformNames::Of(TargetPlatform platform) {
    // The order must follow the TargetPlatform values: 6 gives "PS4", while 9 fails the range
    // check and goes to FormatInt.
    static constexpr std::array<const char*, 9> names{"Windows", "OSX", "Linux",  "Android", "iOS",
                                                      "Xbox",    "PS4", "Switch", "Unknown"};
    const auto index = static_cast<std::int64_t>(platform);
    return index >= 0 && index < static_cast<std::int64_t>(names.size())
               ? names[static_cast<std::size_t>(index)]
               : engine::FormatInt(index);
}
