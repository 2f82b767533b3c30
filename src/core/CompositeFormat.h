#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextForm.h"

// Composite formatting: "{0}", "{1,-8}" and "{{" / "}}" in a format text, filled from the text forms of the
// arguments. A placeholder that names a missing argument or is not closed is kept as written.
class CompositeFormat {
public:
    static std::string Format(std::string_view format, std::span<const std::string> args);

    template <typename... Args>
    static std::string Of(std::string_view format, const Args&... args) {
        const std::vector<std::string> texts{TextForm::Of(args)...};
        return Format(format, texts);
    }
};
