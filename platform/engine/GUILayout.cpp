#include "engine/GUILayout.h"

#include "engine/Runtime.h"

namespace engine {

GUILayout& GUILayout::Instance() {
    return Runtime::Current().GetGUILayout();
}

void GUILayout::Label(std::string_view text) {
    Instance().lines_.emplace_back(text);
}

const std::vector<std::string>& GUILayout::Lines() {
    return Instance().lines_;
}

}  // namespace engine
