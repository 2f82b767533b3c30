/*
 * Turns the text of an input script into time-ordered events. Read loads the file under size
 * limits and hands the text to Parse, which cuts off comments, skips blank lines and gives each
 * remaining line to ParseLine. That fills one ScriptEvent, with helpers for the gamepad and expect
 * verbs. The line parsers return an error text, empty on success; Parse puts the file and line
 * number before it and stops at the first one. They lean on the checks of their callers, so the
 * order matters: a line must hold a word before ParseLine sees it, and a verb before ParsePadLine
 * does.
 */
#include "InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/NumberFormat.h"
#include "engine/ui/ScreenPicture.h"

namespace vantrell {

namespace {

// Splits at white space as the stream extracts words, so runs of blanks and a trailing carriage
// return leave no empty words.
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
        // from_chars reads "inf" and "nan" as valid floating-point numbers, so they have to be
        // turned away here. After a failed parse out still holds its earlier value, and the error
        // code below decides.
        if (!std::isfinite(out)) {
            return false;
        }
    }
    // The whole text must be used up: "1.5x" parses as 1.5 but stops before the x and is refused.
    // A leading plus sign or blank is refused as well.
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
    // Each round skips the blanks before a word and then the word itself. For "5 button Menu/Play
    // Now" and n = 2, pos ends on the blank after "button" and the result is "Menu/Play Now".
    for (int i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        // The line ended within the skipped words, so nothing follows them; callers take the empty
        // result as a missing argument.
        if (pos == std::string_view::npos) {
            return {};
        }
    }
    const std::size_t first = line.find_first_not_of(" \t", pos);
    if (first == std::string_view::npos) {
        return {};
    }
    // The carriage return of a CRLF line counts as a blank here, or it would become part of an
    // object name.
    const std::size_t last = line.find_last_not_of(" \t\r");
    return std::string(line.substr(first, last - first + 1));
}

// The gamepad verbs, on gamepad 0: "pad ..." and "stick ...".
std::string ParsePadLine(const std::vector<std::string>& w, ScriptEvent& e) {
    // Cannot wrap below zero: ParseLine has already refused lines of fewer than two words.
    const std::size_t args = w.size() - 2;
    if (w[1] == "stick") {
        e.verb = ScriptEvent::Verb::Stick;
        // The count is tested first, so the short-circuit keeps w[2] to w[4] from being read when
        // they are not there.
        if (args != 3 || (w[2] != "left" && w[2] != "right") || !ParseNumber(w[3], e.position.x) ||
            !ParseNumber(w[4], e.position.y)) {
            return "usage: stick left|right X Y";
        }
        e.flag = w[2] == "right";
        return {};
    }
    if (args < 1) {
        return "usage: pad BUTTON [press|down|up], pad connect [GUID] [touchpad], pad disconnect, pad touch "
               "X Y|off";
    }
    if (w[2] == "connect") {
        e.verb = ScriptEvent::Verb::PadConnect;
        // The words may come in either order: "touchpad" sets the flag wherever it stands, the
        // first other word is taken as the GUID and a second one is an error. Without a GUID the
        // path stays empty.
        for (std::size_t i = 3; i < w.size(); ++i) {
            if (w[i] == "touchpad") {
                e.flag = true;
            } else if (e.path.empty()) {
                e.path = w[i];
            } else {
                return "usage: pad connect [GUID] [touchpad]";
            }
        }
        return {};
    }
    if (w[2] == "disconnect") {
        e.verb = ScriptEvent::Verb::PadDisconnect;
        return args == 1 ? "" : "pad disconnect takes no arguments";
    }
    if (w[2] == "touch") {
        e.verb = ScriptEvent::Verb::PadTouch;
        if (args == 2 && w[3] == "off") {
            // Up stands for a lifted finger; the player sends no position for it.
            e.action = ScriptEvent::Action::Up;
            return {};
        }
        e.action = ScriptEvent::Action::Move;
        if (args != 3 || !ParseNumber(w[3], e.position.x) || !ParseNumber(w[4], e.position.y)) {
            return "usage: pad touch X Y|off";
        }
        return {};
    }
    // Reached only after connect, disconnect and touch have been ruled out, so those words are not
    // looked up as button names.
    e.verb = ScriptEvent::Verb::Pad;
    auto button = engine::JoystickButtonFromName(w[2]);
    if (!button) {
        return "unknown gamepad button '" + w[2] + "'";
    }
    e.padButton = *button;
    // With no action word the event keeps its default action, Tap.
    if (args == 2) {
        if (w[3] == "press") {
            e.action = ScriptEvent::Action::Tap;
        } else if (w[3] == "down") {
            e.action = ScriptEvent::Action::Down;
        } else if (w[3] == "up") {
            e.action = ScriptEvent::Action::Up;
        } else {
            return "pad action must be press, down or up, found '" + w[3] + "'";
        }
    } else if (args > 2) {
        return "usage: pad BUTTON [press|down|up]";
    }
    return {};
}

// Where a '#' starts the comment; one inside a double-quoted text belongs to the text.
std::size_t CommentStart(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Inside quotes a backslash takes the next character with it, so an escaped quote does not
        // end the text: in "a\"#b" the '#' still belongs to the text. An unclosed quote keeps the
        // rest of the line, '#' included.
        if (quoted && line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && line[i] == '#') {
            return i;
        }
    }
    return std::string_view::npos;
}

// The one table for both directions: PropertyNamed reads it from word to value, PropertyName from
// value to word. A new property without a row here could not be written in a script and would have
// an empty name in messages.
constexpr std::pair<std::string_view, ScriptEvent::Property> kProperties[] = {
    {"text", ScriptEvent::Property::Text},
    {"sprite", ScriptEvent::Property::Sprite},
    {"interactable", ScriptEvent::Property::Interactable},
    {"active", ScriptEvent::Property::Active},
    {"selected", ScriptEvent::Property::Selected},
    {"size", ScriptEvent::Property::Size},
    {"at", ScriptEvent::Property::At},
    {"position", ScriptEvent::Property::Position},
    {"rotation", ScriptEvent::Property::Rotation},
    {"state", ScriptEvent::Property::State}};

std::optional<ScriptEvent::Property> PropertyNamed(std::string_view word) {
    for (const auto& [name, property] : kProperties) {
        if (word == name) {
            return property;
        }
    }
    return std::nullopt;
}

// true or false; a text plain or in double quotes (with the screen picture's escapes).
std::string ParseExpectedValue(const std::string& value, ScriptEvent& e) {
    // Each property stores its value in a field of its own: value for numbers, point for the world
    // position, position for the screen position, flag for true or false, text for the rest.
    // ScreenReport::Wanted reads the same fields back, so the two must change together.
    if (e.property == ScriptEvent::Property::Size || e.property == ScriptEvent::Property::Rotation) {
        return ParseNumber(value, e.value)
                   ? ""
                   : "expect " + std::string(ScriptEvent::PropertyName(e.property)) + " wants a number";
    }
    if (e.property == ScriptEvent::Property::Position) {
        const std::vector<std::string> w = Words(value);
        return w.size() == 3 && ParseNumber(w[0], e.point.x) && ParseNumber(w[1], e.point.y) &&
                       ParseNumber(w[2], e.point.z)
                   ? ""
                   : "expect position wants three numbers: X Y Z";
    }
    if (e.property == ScriptEvent::Property::At) {
        const std::size_t comma = value.find(',');
        // Both halves must be pure numbers: "0.5,0.25" is accepted, while "0.5, 0.25" is refused
        // because the second half starts with a blank.
        return comma != std::string::npos && ParseNumber(value.substr(0, comma), e.position.x) &&
                       ParseNumber(value.substr(comma + 1), e.position.y)
                   ? ""
                   : "expect at wants X,Y";
    }
    // The numeric properties have returned by now, so what does not want a text is interactable,
    // active or selected.
    if (!e.WantsText()) {
        return ParseBool(value, e.flag)
                   ? ""
                   : "expect " + std::string(ScriptEvent::PropertyName(e.property)) + " wants true or false";
    }
    const std::string property(ScriptEvent::PropertyName(e.property));
    // A missing value is refused rather than read as empty, so that a forgotten argument cannot
    // pass for a wanted empty text.
    if (value.empty()) {
        return "expect " + property + " wants a text; \"\" is the empty one";
    }
    // An unquoted text is taken as it stands, inner blanks included and without reading escapes.
    if (value.front() != '"') {
        e.text = value;
        return {};
    }
    std::optional<std::string> text = engine::ScreenPicture::Unquote(value);
    if (!text) {
        return "expect " + property + ": bad quoted text " + value;
    }
    e.text = std::move(*text);
    return {};
}

// "expect PATH PROPERTY VALUE": the path (which may hold blanks) ends before the first word after it
// that names a property.
std::string ParseExpect(std::string_view line, ScriptEvent& e) {
    const std::string rest = RestAfterWords(line, 2);
    // The search starts after the first blank, so the first word always belongs to the path, even
    // if it names a property. For "Main Menu active true" the word "Menu" is passed over, "active"
    // matches, the path becomes "Main Menu" and the value "true".
    for (std::size_t start = rest.find_first_of(" \t"); start != std::string::npos;
         start = rest.find_first_of(" \t", start)) {
        // The rest is trimmed, so a word follows every blank.
        start = rest.find_first_not_of(" \t", start);
        // The last word has no blank after it; the minimum turns npos into the end of the text.
        const std::size_t end = std::min(rest.find_first_of(" \t", start), rest.size());
        if (const std::optional<ScriptEvent::Property> property =
                PropertyNamed(rest.substr(start, end - start))) {
            // start - 1 is a blank, so this steps back over the gap to the last character of the
            // path and leaves blanks within the path alone.
            e.path = rest.substr(0, rest.find_last_not_of(" \t", start - 1) + 1);
            e.property = *property;
            return ParseExpectedValue(RestAfterWords(std::string_view(rest).substr(start), 1), e);
        }
    }
    return "usage: expect OBJECT/PATH text|sprite \"TEXT\" | interactable|active|selected true|false | size "
           "N | "
           "at X,Y";
}

std::string ParseLine(std::string_view line, ScriptEvent& e) {
    const std::vector<std::string> w = Words(line);
    // w[0] exists because Parse skips lines without a word.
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
        // Without a third word the action stays Tap, which the player turns into a press and a
        // later release.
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
        // Three arguments are refused too: an action needs its button number, and there is no
        // default for it.
        if (args != 2 && args != 4) {
            return "usage: mouse X Y [press|down|up BUTTON]";
        }
        if (!ParseNumber(w[2], e.position.x) || !ParseNumber(w[3], e.position.y)) {
            return "mouse position must be two numbers";
        }
        // Replaces the default Tap, which would otherwise make a plain move click button 0.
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
        // Taken from the line and not from the words, so that blanks inside an object name survive
        // exactly as written.
        e.path = RestAfterWords(line, 2);
        return e.path.empty() ? "usage: button OBJECT/PATH" : "";
    }
    if (verb == "slider") {
        // The value is the last word; the object path (which may hold blanks) is what stands between.
        e.verb = ScriptEvent::Verb::Slider;
        const std::string rest = RestAfterWords(line, 2);
        // The last blank is the divider: "Options/Music Volume 0.5" gives the path "Options/Music
        // Volume" and the value 0.5. A single word has no blank and is refused.
        const std::size_t blank = rest.find_last_of(" \t");
        if (blank == std::string::npos || !ParseNumber(rest.substr(blank + 1), e.value)) {
            return "usage: slider OBJECT/PATH VALUE";
        }
        e.path = rest.substr(0, rest.find_last_not_of(" \t", blank) + 1);
        return {};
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
    if (verb == "pad" || verb == "stick") {
        return ParsePadLine(w, e);
    }
    if (verb == "quit") {
        e.verb = ScriptEvent::Verb::Quit;
        return args == 0 ? "" : "quit takes no arguments";
    }
    if (verb == "resolution") {
        e.verb = ScriptEvent::Verb::Resolution;
        // Parsed as whole numbers, so "1280.5" is refused, and only then stored in the event's
        // float vector; the player converts them back.
        int width = 0;
        int height = 0;
        if (args != 2 || !ParseNumber(w[2], width) || !ParseNumber(w[3], height) || width <= 0 ||
            height <= 0) {
            return "usage: resolution WIDTH HEIGHT (pixels)";
        }
        e.position = {static_cast<float>(width), static_cast<float>(height)};
        return "";
    }
    if (verb == "screen") {
        e.verb = ScriptEvent::Verb::Screen;
        return args == 0 ? "" : "screen takes no arguments";
    }
    if (verb == "expect") {
        e.verb = ScriptEvent::Verb::Expect;
        return ParseExpect(line, e);
    }
    return "unknown verb '" + verb + "'";
}

}  // namespace

// The view points into the constant table, so it stays valid after the call.
std::string_view ScriptEvent::PropertyName(Property property) {
    for (const auto& [name, each] : kProperties) {
        if (each == property) {
            return name;
        }
    }
    return {};
}

engine::Status InputScript::Parse(std::string_view text, const std::string& origin, InputScript& out) {
    // An InputScript can be reused, as old events go first. After an error it holds the events
    // before the bad line, not yet sorted.
    out.events_.clear();
    out.origin_ = origin;
    std::istringstream lines{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        // Measured before the comment is cut off, so a long comment counts towards the limit.
        if (raw.size() > kMaxLineBytes) {
            return engine::Status::Error(origin + " line " + engine::FormatInt(number) + ": longer than " +
                                         engine::FormatInt(static_cast<std::int64_t>(kMaxLineBytes)) +
                                         " bytes");
        }
        std::string_view line(raw);
        if (const std::size_t hash = CommentStart(line); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        // The blanks that separate words: a line of only these holds no event.
        if (line.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos) {
            // The line has been counted already, so skipped lines do not shift the numbers in
            // later errors.
            continue;
        }
        ScriptEvent event;
        event.line = number;
        if (std::string error = ParseLine(line, event); !error.empty()) {
            return engine::Status::Error(origin + " line " + engine::FormatInt(number) + ": " + error);
        }
        out.events_.push_back(std::move(event));
    }
    // Lines may stand in any order of time, but the player walks the events once from front to
    // back and would hold up an early event behind a later one. The sort must be stable, or a
    // press and release written for the same time could change places.
    std::stable_sort(out.events_.begin(), out.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return engine::Status::Ok();
}

engine::Status InputScript::Read(const std::string& file, InputScript& out) {
    // Binary mode keeps the bytes as they are in the file, so the limits count real bytes on every
    // platform.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return engine::Status::Error("cannot read input script " + file);
    }
    // Read in pieces and bounded as the format is, line by line: a file that never ends (a device) or
    // never breaks its line is refused at the first line too long, not read whole first.
    std::string text;
    std::size_t lineStart = 0;
    int line = 1;
    char chunk[65536];
    // The last piece is usually shorter than the buffer: read then reports failure, yet gcount
    // tells how many bytes arrived, and they must still be taken.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        for (const char c : std::string_view(chunk, static_cast<std::size_t>(in.gcount()))) {
            if (c == '\n') {
                // The newline itself is appended only below, hence the 1: the next line starts
                // just behind it.
                lineStart = text.size() + 1;
                // A line of exactly kMaxLineBytes passes; the byte after it finds the difference
                // already at the limit and is refused. Parse draws the same boundary.
                ++line;
            } else if (text.size() - lineStart >= kMaxLineBytes) {
                return engine::Status::Error(file + " line " + engine::FormatInt(line) + ": longer than " +
                                             engine::FormatInt(static_cast<std::int64_t>(kMaxLineBytes)) +
                                             " bytes");
            }
            text += c;
        }
        // Checked once a piece, so the text can outgrow the limit by less than one buffer before
        // it is refused.
        if (text.size() > kMaxScriptBytes) {
            return engine::Status::Error(file + ": larger than " +
                                         engine::FormatInt(static_cast<std::int64_t>(kMaxScriptBytes)) +
                                         " bytes");
        }
    }
    // Reaching the end sets the eof and fail bits in the normal course; only the bad bit means
    // that reading broke off. Up to here out has not been touched, so these errors leave the
    // caller's script as it was.
    if (in.bad()) {
        return engine::Status::Error("cannot read input script " + file);
    }
    return Parse(text, file, out);
}

}  // namespace vantrell
