/*
 * Trims, replaces and splits table text. Trimming and splitting return views into the caller's
 * buffer, which must outlive them, while replacing edits the string in place.
 */
#include "localization/LocalizationText.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string_view LocalizationText::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

void LocalizationText::ReplaceAll(std::string& text, std::string_view token, std::string_view replacement) {
    // An empty token matches at every position, so the loop below would never end.
    if (token.empty()) {
        return;
    }
    // The search resumes behind the inserted text, so a replacement containing the token is not
    // expanded again: "a" to "aa" turns "ba" into "baa".
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + replacement.size())) {
        text.replace(at, token.size(), replacement);
    }
}

std::vector<std::string_view> LocalizationText::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        // In "a\r\nb" the '\n' is skipped and start becomes 3; otherwise the pair would yield an
        // extra empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    // The rest is added even when empty: "a\n" gives "a" and "", and empty text gives one empty
    // line.
    lines.push_back(text.substr(start));
    return lines;
}
