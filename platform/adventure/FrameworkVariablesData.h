/*
 * Turns the values of a list of variables into one line of text and puts such text back into an
 * existing list. Create writes ids and values but no types, so Apply depends on the variables it
 * is given to know how each value has to be read. Escape and Unescape are a pair that keeps the
 * separators out of texts, which lets Apply split first and unescape afterwards.
 */
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/FrameworkGVar.h"
#include "adventure/FrameworkTextParts.h"
#include "engine/NumberFormat.h"

namespace adventure {

// The saved text of a set of variables: "id:value" entries joined by "|"; texts escape '%',
// '|' and ':' as %25, %7C and %3A.
class FrameworkVariablesData {
public:
    // An integer 3 holding 1 and a text 5 holding "a:b" give "3:1|5:a%3Ab". An empty list gives an
    // empty text.
    static std::string Create(const std::vector<FrameworkGVar>& vars) {
        std::string text;
        for (const auto& var : vars) {
            if (!text.empty()) {
                text += '|';
            }
            text += engine::FormatInt(var.id) + ':';
            switch (var.type) {
                case FrameworkGVar::VariableType::Float:
                    text += engine::FormatShortest(var.floatVal);
                    break;
                case FrameworkGVar::VariableType::String:
                    text += Escape(var.textVal);
                    break;
                // Booleans, integers and pop-up choices all keep their value in val.
                default:
                    text += engine::FormatInt(var.val);
                    break;
            }
        }
        return text;
    }

    // Sets the values of the listed variables that the text names; other entries are skipped.
    static void Apply(std::string_view text, std::vector<FrameworkGVar>& vars) {
        FrameworkTextParts::ForEach(text, '|', [&vars](std::string_view entry) {
            const auto colon = entry.find(':');
            int id = 0;
            // An entry without a colon, or whose id is not a number, is passed over and the rest
            // is still read.
            if (colon == std::string_view::npos ||
                !FrameworkTextParts::ParseInt(entry.substr(0, colon), id)) {
                return;
            }
            const auto value = entry.substr(colon + 1);
            // The list never grows here. When the text names an id twice, the later entry wins.
            for (auto& var : vars) {
                if (var.id == id) {
                    SetValue(var, value);
                }
            }
        });
    }

private:
    static void SetValue(FrameworkGVar& var, std::string_view value) {
        if (var.type == FrameworkGVar::VariableType::String) {
            var.textVal = Unescape(value);
        } else if (var.type == FrameworkGVar::VariableType::Float) {
            float parsed = 0.0f;
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
            // The whole value has to be a number: "1.5x" stops before its end and leaves the
            // variable as it was.
            if (ec == std::errc() && ptr == value.data() + value.size()) {
                var.floatVal = parsed;
            }
        } else {
            FrameworkTextParts::ParseInt(value, var.val);
        }
    }

    static std::string Escape(std::string_view text) {
        std::string out;
        for (char c : text) {
            // The escape sign itself is escaped too. Otherwise a text that really contains "%7C"
            // would come back as "|"; as "%257C" it returns unchanged.
            if (c == '%') {
                out += "%25";
            } else if (c == '|') {
                out += "%7C";
            } else if (c == ':') {
                out += "%3A";
            } else {
                out += c;
            }
        }
        return out;
    }

    static std::string Unescape(std::string_view text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Near the end substr gives fewer than three characters, so a lone '%' there matches
            // no code and is copied as it is.
            const auto code = text.substr(i, 3);
            if (code == "%25" || code == "%7C" || code == "%3A") {
                out += code == "%25" ? '%' : (code == "%7C" ? '|' : ':');
                // Together with the loop's own step this passes all three characters, so a decoded
                // '%' is not read again as the start of another code.
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    }
};

}  // namespace adventure
