#pragma once

#include <string>
#include <vector>

// The parts of the screen that the system draws outside the engine's canvases, described for the screen
// picture: the loading screen's fade and the open message box.
class UIScreenOverlays {
public:
    // Sets both overlays of the current runtime.
    static void Install();

    // "fade A" (A the fader's alpha, 0 transparent, 1 black) while the loading screen's fader is shown.
    static void DescribeFade(std::vector<std::string>& lines);
    // "message box <kind>", then indented its title, text and the buttons it shows:
    //   title "<text>" / text "<text>" / button yes "<label>" / button no "<label>".
    static void DescribeMessageBox(std::vector<std::string>& lines);
};
