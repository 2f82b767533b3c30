#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text handling both localizations' table files share.
class LocalizationText {
public:
    // The platform's newline sequence, which the tables' line-break tokens become.
    static constexpr std::string_view Newline = "\n";

    // Without blanks (space, tab, line breaks, vertical tab, form feed) at either end.
    static std::string_view Trim(std::string_view text);
    static void ReplaceAll(std::string& text, std::string_view token, std::string_view replacement);
    // The lines at "\r\n", "\r" and "\n" (a CR LF pair is one break); empty lines stay, so line n is at n
    // - 1.
    static std::vector<std::string_view> SplitLines(std::string_view text);
};
