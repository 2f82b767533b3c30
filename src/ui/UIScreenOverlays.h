#pragma once

#include <string>
#include <vector>

// The part of the screen that the system draws outside the engine's canvases, described for the screen
// picture: the loading screen's fade.
class UIScreenOverlays {
public:
    // Sets the overlay of the current runtime.
    static void Install();

    // "fade A" (A the fader's alpha, 0 transparent, 1 black) while the loading screen's fader is shown.
    static void DescribeFade(std::vector<std::string>& lines);
};
