#include "InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/FileSystem.h"
#include "engine/NumberFormat.h"

namespace vantrell {

namespace {

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

// Finite numbers only: a time or position of nan or inf would stall or skip the events after it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(out)) {
            return false;
        }
    }
    return ec == std::errc{} && ptr == end;
}

bool ParseBool(const std::string& text, bool& out) {
    if (text == "true") {
        out = true;
    } else if (text == "false") {
        out = false;
    } else {
        return false;
    }
    return true;
}

// Everything after the first n words of the line, trimmed (object names may hold blanks).
std::string RestAfterWords(std::string_view line, int n) {
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string_view::npos) {
            return {};
        }
    }
    const std::size_t first = line.find_first_not_of(" \t", pos);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = line.find_last_not_of(" \t\r");
    return std::string(line.substr(first, last - first + 1));
}

std::string ParseLine(std::string_view line, ScriptEvent& e) {
    const std::vector<std::string> w = Words(line);
    if (!ParseNumber(w[0], e.time) || e.time < 0.0) {
        return "expected a time in seconds (a finite number, 0 or more), found '" + w[0] + "'";
    }
    if (w.size() < 2) {
        return "missing verb after the time";
    }
    const std::string& verb = w[1];
    const std::size_t args = w.size() - 2;
    if (verb == "key") {
        e.verb = ScriptEvent::Verb::Key;
        if (args < 1 || args > 2) {
            return "usage: key NAME [down|up]";
        }
        auto key = engine::KeyCodeFromName(w[2]);
        if (!key) {
            return "unknown key '" + w[2] + "'";
        }
        e.key = *key;
        if (args == 2) {
            if (w[3] == "down") {
                e.action = ScriptEvent::Action::Down;
            } else if (w[3] == "up") {
                e.action = ScriptEvent::Action::Up;
            } else {
                return "key action must be down or up, found '" + w[3] + "'";
            }
        }
        return {};
    }
    if (verb == "mouse") {
        e.verb = ScriptEvent::Verb::Mouse;
        if (args != 2 && args != 4) {
            return "usage: mouse X Y [press|down|up BUTTON]";
        }
        if (!ParseNumber(w[2], e.position.x) || !ParseNumber(w[3], e.position.y)) {
            return "mouse position must be two numbers";
        }
        e.action = ScriptEvent::Action::Move;
        if (args == 4) {
            if (w[4] == "press") {
                e.action = ScriptEvent::Action::Tap;
            } else if (w[4] == "down") {
                e.action = ScriptEvent::Action::Down;
            } else if (w[4] == "up") {
                e.action = ScriptEvent::Action::Up;
            } else {
                return "mouse action must be press, down or up, found '" + w[4] + "'";
            }
            if (!ParseNumber(w[5], e.mouseButton) || e.mouseButton < 0 || e.mouseButton > 2) {
                return "mouse button must be 0, 1 or 2";
            }
        }
        return {};
    }
    if (verb == "button") {
        e.verb = ScriptEvent::Verb::Button;
        e.path = RestAfterWords(line, 2);
        return e.path.empty() ? "usage: button OBJECT/PATH" : "";
    }
    if (verb == "axis") {
        e.verb = ScriptEvent::Verb::Axis;
        if (args != 2 || !ParseNumber(w[3], e.value)) {
            return "usage: axis NAME VALUE";
        }
        e.path = w[2];
        return {};
    }
    if (verb == "focus" || verb == "pause") {
        e.verb = verb == "focus" ? ScriptEvent::Verb::Focus : ScriptEvent::Verb::Pause;
        if (args != 1 || !ParseBool(w[2], e.flag)) {
            return "usage: " + verb + " true|false";
        }
        return {};
    }
    if (verb == "quit") {
        e.verb = ScriptEvent::Verb::Quit;
        return args == 0 ? "" : "quit takes no arguments";
    }
    return "unknown verb '" + verb + "'";
}

}  // namespace

engine::Status InputScript::Parse(std::string_view text, const std::string& origin, InputScript& out) {
    out.events_.clear();
    out.origin_ = origin;
    std::istringstream lines{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        if (raw.size() > kMaxLineBytes) {
            return engine::Status::Error(origin + " line " + engine::FormatInt(number) + ": longer than " +
                                         engine::FormatInt(static_cast<std::int64_t>(kMaxLineBytes)) +
                                         " bytes");
        }
        std::string_view line(raw);
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
            continue;
        }
        ScriptEvent event;
        event.line = number;
        if (std::string error = ParseLine(line, event); !error.empty()) {
            return engine::Status::Error(origin + " line " + engine::FormatInt(number) + ": " + error);
        }
        out.events_.push_back(std::move(event));
    }
    std::stable_sort(out.events_.begin(), out.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return engine::Status::Ok();
}

engine::Status InputScript::Read(const std::string& file, InputScript& out) {
    std::optional<std::string> text = engine::FileSystem::ReadText(file);
    if (!text) {
        return engine::Status::Error("cannot read input script " + file);
    }
    return Parse(*text, file, out);
}

}  // namespace vantrell
