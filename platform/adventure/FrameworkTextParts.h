#pragma once

#include <charconv>
#include <string_view>

namespace adventure {

// Helpers for the framework's small saved texts ("a:b|c:d").
class FrameworkTextParts {
public:
    // Calls visit for each part of the text between separators; an empty text has no parts.
    template <class Visit>
    static void ForEach(std::string_view text, char separator, Visit&& visit) {
        while (!text.empty()) {
            const auto end = text.find(separator);
            visit(text.substr(0, end));
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        }
    }

    // The whole text as a decimal integer; out is unchanged when it is not one.
    static bool ParseInt(std::string_view text, int& out) {
        int parsed = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (ec != std::errc() || ptr != text.data() + text.size()) {
            return false;
        }
        out = parsed;
        return true;
    }
};

}  // namespace adventure
