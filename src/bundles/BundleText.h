#pragma once

#include <string>
#include <string_view>

// Pieces of the bundle runtime's log texts.
class BundleText {
public:
    // The value enclosed in double quotation marks.
    static std::string Quoted(std::string_view value);
};
