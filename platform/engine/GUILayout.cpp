#include "engine/GUILayout.h"

#include "engine/Runtime.h"

namespace engine {

GUILayout& GUILayout::Instance() {
    return Runtime::Current().GetGUILayout();
}

void GUILayout::Label(std::string_view text) {
    GUILayout& self = Instance();
    self.lines_.emplace_back(text);
    GUILabel label;
    label.text = std::string(text);
    self.labels_.push_back(std::move(label));
}

void GUILayout::Label(int x, int y, int width, int height, std::string_view text, const GUIStyle& style) {
    GUILayout& self = Instance();
    self.lines_.emplace_back(text);
    self.labels_.push_back(GUILabel{x, y, width, height, std::string(text), style});
}

const std::vector<std::string>& GUILayout::Lines() {
    return Instance().lines_;
}

const std::vector<GUILabel>& GUILayout::Labels() {
    return Instance().labels_;
}

}  // namespace engine
