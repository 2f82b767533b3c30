#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The immediate-mode interface of developer displays: what is drawn in a frame is laid out anew in
// that frame. Headless runs draw nothing; they keep the frame's lines so that they can be read.
class GUILayout {
public:
    static void Label(std::string_view text);
    // The lines drawn so far in this frame.
    static const std::vector<std::string>& Lines();

    // Starts a frame's layout (the runtime's draw phase).
    void BeginFrame() { lines_.clear(); }

private:
    static GUILayout& Instance();

    std::vector<std::string> lines_;
};

}  // namespace engine
