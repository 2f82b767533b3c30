#pragma once

#include <optional>
#include <string>
#include <vector>

#include "adventure/Episode01.h"
#include "engine/Ref.h"

namespace Qv_Episode01 {

// Episode 1's speech step with a line drawn at random from a list: the line's text is a key of episode 1's
// locale, and the line may carry a sound object of its own.
class ActionSpeechRandom : public FrameworkSpeechAction {
public:
    // One line of the list: a locale key as authored, the localized text once drawn.
    struct SpeechLine {
        std::string MessageText;
        engine::Ref<FrameworkSound> SoundObject;
    };

    static constexpr const char* kNoMessageTexts = "There are no message texts set.";

    std::vector<SpeechLine> SpeechLines;

    ActionSpeechRandom();

    // Draws a line on every read.
    SpeechLine RandomSpeachLine();
    // The line drawn for the current run (or, before any run, by a skip).
    const std::optional<SpeechLine>& DrawnLine() const { return _randomSpeachLine; }

    void AssignValues(Parameters& parameters) override;
    float Run() override;
    void Skip() override;
    // Shows the current part of the drawn line; the seconds it lasts.
    float StartSpeech();
    void StopSound();

private:
    // The text split at a line break and at the two characters backslash and n, empty parts kept.
    static std::vector<std::string> SplitLines(const std::string& text);
    float ShowPart(float now);

    std::optional<SpeechLine> _randomSpeachLine;
};

}  // namespace Qv_Episode01
