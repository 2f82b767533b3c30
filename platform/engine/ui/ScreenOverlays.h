#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What the screen shows beside the engine's canvases, drawn by code the engine does not know (a message
// box, a fade): each overlay writes its own lines into the screen picture, after the canvases. One set of
// overlays belongs to each runtime.
class ScreenOverlays {
public:
    // Adds lines in the picture's format; writes nothing while it shows nothing.
    using Describer = std::function<void(std::vector<std::string>& lines)>;

    // Replaces the overlay of that name; overlays draw in the order they were first set.
    static void Set(const std::string& name, Describer describe);
    static void Describe(std::vector<std::string>& lines);

private:
    static ScreenOverlays& Instance();

    std::vector<std::pair<std::string, Describer>> overlays_;
};

}  // namespace engine
