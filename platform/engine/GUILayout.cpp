/*
 * Appends labels to the current runtime's GUILayout and hands them back whole or as bare texts, in
 * call order.
 */
#include "engine/GUILayout.h"

#include "engine/Runtime.h"

namespace engine {

GUILayout& GUILayout::Instance() {
    return Runtime::Current().GetGUILayout();
}

void GUILayout::Label(std::string_view text) {
    GUILabel label;
    label.text = std::string(text);
    Instance().labels_.push_back(std::move(label));
}

void GUILayout::Label(int x, int y, int width, int height, std::string_view text, const GUIStyle& style) {
    Instance().labels_.push_back(GUILabel{x, y, width, height, std::string(text), style});
}

std::vector<std::string> GUILayout::Lines() {
    std::vector<std::string> lines;
    for (const GUILabel& label : Instance().labels_) {
        lines.push_back(label.text);
    }
    return lines;
}

const std::vector<GUILabel>& GUILayout::Labels() {
    // This is the live list, not a copy: the next Label or BeginFrame call changes what the caller
    // holds.
    return Instance().labels_;
}

}  // namespace engine
