#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

// How an immediate-mode label is drawn; a font size of 0 is the default size.
struct GUIStyle {
    enum class Alignment { UpperLeft, UpperCenter, MiddleLeft, MiddleCenter };

    int fontSize = 0;
    Color textColor;
    Alignment alignment = Alignment::UpperLeft;
};

// A label placed on the screen: pixels from the top-left corner.
struct GUILabel {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string text;
    GUIStyle style;
};

// The immediate-mode interface of developer displays (the debug text layer): what is drawn in a frame
// is laid out anew in that frame. Headless runs draw nothing; they keep the frame's labels so that the
// screen picture and tests can read them.
class GUILayout {
public:
    // A label in the automatic layout: one line below the one before.
    static void Label(std::string_view text);
    // A label at a place of the screen.
    static void Label(int x, int y, int width, int height, std::string_view text, const GUIStyle& style);
    // The labels drawn so far in this frame, in drawing order, and their texts alone.
    static const std::vector<GUILabel>& Labels();
    static std::vector<std::string> Lines();

    // Starts a frame's layout (the runtime's draw phase).
    void BeginFrame() { labels_.clear(); }

private:
    static GUILayout& Instance();

    std::vector<GUILabel> labels_;
};

}  // namespace engine
