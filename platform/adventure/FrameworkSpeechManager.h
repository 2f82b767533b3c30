#pragma once

#include <string>
#include <vector>

#include "engine/DataAsset.h"

namespace adventure {

// The copy's speech settings: how long lines show, line splitting, and the languages.
template <class E>
class FrameworkSpeechManager : public engine::DataAsset {
public:
    bool displayForever = false;
    bool separateLines = false;
    float separateLinePause = 1.0f;
    float screenTimeFactor = 0.1f;
    float minimumDisplayTime = 1.0f;
    std::vector<std::string> languages{"Original"};

    // The text of a line in a language; the copy carries no translations of its own, so lines
    // show in the language they were written in.
    std::string GetTranslation(const std::string& text, int lineID, int language) const {
        (void)lineID;
        (void)language;
        return text;
    }

    float DisplayDuration(const std::string& text) const {
        const float duration = screenTimeFactor * static_cast<float>(text.size());
        return duration > minimumDisplayTime ? duration : minimumDisplayTime;
    }
};

}  // namespace adventure
