/*
 * Turns subtitle text into timed lines. The text is cut into lines and each line into fields; the
 * first two fields become seconds and the third the shown text. The delimiters come from
 * SubtitleDataManager, which therefore has to be loadable before parsing. The helpers report bad
 * input as an empty optional, and the parser logs it and goes on with the next line.
 */
#include "media/SubtitleData.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/TypeBuilder.h"
#include "localization/LocalizationText.h"
#include "media/SubtitleDataManager.h"

namespace {

bool IsWindows() {
    const engine::RuntimePlatform platform = engine::Application::Platform();
    return platform == engine::RuntimePlatform::WindowsPlayer ||
           platform == engine::RuntimePlatform::WindowsEditor;
}

// Pieces between any of the separator characters, empty ones kept.
std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (separators.find(text[i]) != std::string_view::npos) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Succeeds only if the entire text is one number: empty text, trailing characters and values out
// of T's range give nothing. With double as T a decimal point is accepted, so "1.5" passes.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

// minutes ":" seconds "," fraction, the fraction's digits read as a decimal fraction.
std::optional<float> ParseTime(std::string_view text) {
    const std::size_t colon = text.find(':');
    const std::size_t comma = text.find(',');
    // Both marks must be there with the colon first, otherwise the length computed for the seconds
    // below would wrap around.
    if (colon == std::string_view::npos || comma == std::string_view::npos || comma < colon) {
        return std::nullopt;
    }
    const std::optional<double> minutes = WholeNumber<double>(LocalizationText::Trim(text.substr(0, colon)));
    const std::optional<double> seconds =
        WholeNumber<double>(LocalizationText::Trim(text.substr(colon + 1, comma - colon - 1)));
    const std::string_view fractionText = LocalizationText::Trim(text.substr(comma + 1));
    const std::optional<long long> fraction = WholeNumber<long long>(fractionText);
    // A minus sign in the fraction is refused, as it would subtract from the time and also be
    // counted as a digit in the scale.
    if (!minutes || !seconds || !fraction || *fraction < 0) {
        return std::nullopt;
    }
    // The scale follows the number of characters, not the value, so leading zeros count: "5" is
    // 5/10, "05" is 5/100. "1:02,5" gives 1 * 60 + 2 + 0.5 = 62.5 seconds.
    double scale = 1.0;
    for (std::size_t i = 0; i < fractionText.size(); ++i) {
        scale *= 10.0;
    }
    return static_cast<float>(*minutes * 60.0 + *seconds + static_cast<double>(*fraction) / scale);
}

}  // namespace

void SubtitleData::ParseFromTextAsset(const engine::TextAsset& textAsset) {
    const SubtitleDataManager* delimiters = SubtitleDataManager::Instance();
    if (delimiters == nullptr) {
        return;
    }
    // Cleared only after the delimiters are known, so the earlier lines survive when the subtitle
    // data asset is missing.
    Lines.clear();
    // Each character separates on its own, so on Windows a "\r\n" leaves an empty piece between
    // two lines, which the loop skips. The same string later stands in for the newline delimiter
    // inside the texts.
    const std::string_view lineSeparator = IsWindows() ? "\r\n" : "\n";
    const std::vector<std::string_view> pieces = SplitAtAny(textAsset.Text(), lineSeparator);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        // The check for an empty delimiter is needed because every string starts with the empty
        // string, and all lines would count as comments.
        if (piece.empty() || (!delimiters->CommentLineDelimiter.empty() &&
                              piece.starts_with(delimiters->CommentLineDelimiter))) {
            continue;
        }
        // Fields after the third are ignored, so a separator character inside the text cuts it off
        // there. With "$" as separator, "0:01,0$0:02,5$Hello" becomes a line from 1.0 to 2.5
        // seconds. The index in the messages counts pieces from 0, empty ones included.
        const std::vector<std::string_view> fields = SplitAtAny(piece, delimiters->SplitDelimiter);
        if (fields.size() < 3) {
            engine::Log::Error("Error in line " + engine::FormatInt(static_cast<std::int64_t>(i)) +
                                   " - not enough arguments: " +
                                   engine::FormatInt(static_cast<std::int64_t>(fields.size())) +
                                   " required 3",
                               this);
            continue;
        }
        const std::optional<float> start = ParseTime(fields[0]);
        const std::optional<float> end = ParseTime(fields[1]);
        if (!start || !end) {
            engine::Log::Exception(
                "FormatException: line " + engine::FormatInt(static_cast<std::int64_t>(i)) +
                    " of subtitle \"" + std::string(Name()) + "\": the time \"" +
                    std::string(start ? fields[1] : fields[0]) + "\" is not minutes:seconds,fraction",
                this);
            continue;
        }
        SubtitleLineData line;
        line.StartTime = *start;
        line.EndTime = *end;
        // Trimmed before the replacement, so line breaks that come from the delimiter at either
        // end of the text are kept.
        line.Text = LocalizationText::Trim(fields[2]);
        LocalizationText::ReplaceAll(line.Text, delimiters->NewlineDelimiter, lineSeparator);
        Lines.push_back(std::move(line));
    }
}

void SubtitleData::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    engine::TypeRegistry::Struct<SubtitleLineData>("SubtitleLineData")
        .Field("StartTime", &SubtitleLineData::StartTime)
        .Field("EndTime", &SubtitleLineData::EndTime)
        .Field("Text", &SubtitleLineData::Text);
    engine::TypeRegistry::Asset<SubtitleData>("SubtitleData").Field("Lines", &SubtitleData::Lines);
}
