#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"

namespace engine {

// Keeps what a reader could not use, so that no later write loses it: a copy of a file or a text as
// "<base>", else the first free "<base>.1", "<base>.2", ...; no copy is ever overwritten. An earlier copy
// in that row that holds the same bytes is taken instead of a new one, so a file found unreadable at every
// start is kept once.
class AsideCopy {
public:
    struct Kept {
        std::string path;
        // The bytes were already there, kept by an earlier start.
        bool earlier = false;
    };

    static base::Result<Kept> OfFile(const std::string& file, const std::string& base);
    static base::Result<Kept> OfText(std::string_view text, const std::string& base);
};

}  // namespace engine
