/*
 * Draws one line of text whose size follows the current screen height.
 */
#include "devtools/DeveloperScreenLabel.h"

#include "engine/GUILayout.h"
#include "engine/Screen.h"

void DeveloperScreenLabel::Draw(std::string_view text) {
    // Whole-number division rounds down: 1080 * 2 / 100 gives 21.
    const int height = engine::Screen::Height() * 2 / 100;
    engine::GUIStyle style;
    style.alignment = engine::GUIStyle::Alignment::UpperLeft;
    style.fontSize = height;
    style.textColor = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    engine::GUILayout::Label(0, 0, engine::Screen::Width(), height, text, style);
}
