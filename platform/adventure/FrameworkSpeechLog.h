#pragma once

#include <string>

namespace adventure {

// One line in the speech log: what was said, by whom, and its line id.
struct FrameworkSpeechLog {
    std::string fullText;
    std::string speakerName;
    int lineID = -1;
};

}  // namespace adventure
