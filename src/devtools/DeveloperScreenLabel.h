#pragma once

#include <string_view>

// The label of the developer displays: red text at the top left over the whole width of the screen,
// its height and font size a fiftieth of the screen's height.
class DeveloperScreenLabel {
public:
    static void Draw(std::string_view text);
};
