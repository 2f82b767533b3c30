/*
 * Shows one line drawn at random from a list, with its own sound, over repeated calls of Run. The
 * first call draws the line and starts it through ShowPart and StartSpeech; later calls look at
 * the speech and return either a further wait or zero. The drawn line is kept in
 * _randomSpeachLine, so that all parts of a split line and a later Skip use the same draw. The
 * state between calls lies in isRunning, stopAction, splitDelay and splitNumber.
 */
#include "framework_integration/ep01/ActionSpeechRandom.h"

#include <algorithm>
#include <string_view>

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "framework_integration/ep01/VuvCharacter.h"
#include "localization/ep01/Locale.h"

namespace Qv_Episode01 {

ActionSpeechRandom::ActionSpeechRandom() {
    category = 4;
    isDisplayed = true;
    title = "Play speech random";
    lineID = -1;
    description =
        "Makes a Character talk, or \xE2\x80\x93 if no Character is specified \xE2\x80\x93 displays a "
        "message. "
        "Subtitles only appear if they are enabled from the Options menu. A 'thinking' effect can be "
        "produced by "
        "opting to not play any animation.";
}

// Returns a new line with the localised text and leaves the list entry as authored, so each draw
// looks its text up again. An empty list is logged and gives a line holding the error text, so
// callers always get something to show.
ActionSpeechRandom::SpeechLine ActionSpeechRandom::RandomSpeachLine() {
    if (SpeechLines.empty()) {
        engine::Log::Error(kNoMessageTexts);
        return SpeechLine{kNoMessageTexts, {}};
    }
    const SpeechLine& entry =
        SpeechLines[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(SpeechLines.size())))];
    return SpeechLine{VTL_Episode01::Locale::Get(entry.MessageText), entry.SoundObject};
}

void ActionSpeechRandom::AssignValues(Parameters& parameters) {
    speaker = AssignFile(parameters, parameterID, constantID, speaker.Get());
    if (Parameter* p = GetParameterWithID(parameters, messageParameterID);
        p != nullptr && p->parameterType == Parameter::ParameterType::String) {
        messageText = p->stringValue;
    }
    // These choices override the speaker assigned above. The player wins over the hint character,
    // and a hint object without a character component leaves the speaker unchanged.
    if (isPlayer) {
        speaker = static_cast<FrameworkCharacter*>(FrameworkServiceLocator::Player());
    } else if (VuvCharacter* hint = VuvCharacter::Instance(); isHint && hint != nullptr) {
        if (auto* character = hint->GetGameObject()->GetComponent<FrameworkCharacter>()) {
            speaker = character;
        }
    }
    soundObject = AssignFile(parameters, parameterID, constantID, soundObject.Get());
}

// Shows the current part and sets endTime to the later of text and clip. At time 10, with a text
// of 2 seconds and a clip of 3.5, endTime is 13.5 and 2 is returned; without a sound endTime is
// 12.
float ActionSpeechRandom::ShowPart(float now) {
    if (FrameworkSound* sound = soundObject.Get()) {
        const float shown = StartSpeech();
        endTime = now + std::max(shown, sound->GetClipDuration());
        return shown;
    }
    const float shown = StartSpeech();
    endTime = now + shown;
    return shown;
}

float ActionSpeechRandom::Run() {
    FrameworkSpeechManager* manager = FrameworkServiceLocator::SpeechManager();
    if (manager == nullptr) {
        engine::Log::Info("No Speech Manager present");
        return 0.0f;
    }
    if (FrameworkServiceLocator::Dialog() == nullptr || FrameworkServiceLocator::StateHandler() == nullptr) {
        return 0.0f;
    }
    const float now = static_cast<float>(engine::Time::ScaledTime());
    if (!isRunning) {
        _randomSpeachLine = RandomSpeachLine();
        stopAction = false;
        splitDelay = false;
        isRunning = true;
        splitNumber = 0;
        soundObject = _randomSpeachLine->SoundObject.Get();
        if (FrameworkSound* sound = soundObject.Get()) {
            sound->Play();
            ShowPart(now);
            // Raises the speech's end to the end of the clip and never shortens it. The check is
            // needed because StartSpeech may have shown nothing.
            if (speech) {
                speech->SetEndTime(
                    std::max(static_cast<double>(now + sound->GetClipDuration()), speech->GetEndTime()));
            }
        } else {
            ShowPart(now);
        }
        // A background line does not hold up the list: the step ends here while the speech goes
        // on.
        if (isBackground) {
            isRunning = false;
            return 0.0f;
        }
        return defaultPauseTime;
    }
    if (stopAction) {
        if (speech) {
            speech->continueFromSpeech = false;
        }
        isRunning = false;
        return 0.0f;
    }
    if (speech && speech->continueFromSpeech) {
        speech->continueFromSpeech = false;
        isRunning = false;
        return 0.0f;
    }
    if (speech && speech->isAlive()) {
        // In these modes the speech itself decides when it is over, so endTime is not consulted.
        if (manager->displayForever || speech->pauseGap || manager->separateLines) {
            return defaultPauseTime;
        }
        if (speech->HasPausing()) {
            return 0.0f;
        }
        if (now < endTime) {
            return defaultPauseTime;
        }
        isRunning = false;
        return 0.0f;
    }
    // Reached once the part on show has ended. With three parts, splitNumber goes from 0 to 1 and
    // the separating pause is returned; the next call finds splitDelay set and shows part 1. After
    // part 2 the count reaches 3, and the step moves on to its ending.
    if (manager->separateLines) {
        if (splitDelay) {
            splitDelay = false;
            ShowPart(now);
            return defaultPauseTime;
        }
        ++splitNumber;
        if (splitNumber < static_cast<int>(SplitLines(_randomSpeachLine->MessageText).size())) {
            splitDelay = true;
            return manager->separateLinePause;
        }
    }
    // An offset of 0.5 is returned as one last wait; stopAction makes the following call end the
    // step.
    if (waitTimeOffset > 0.0f) {
        stopAction = true;
        return waitTimeOffset;
    }
    StopSound();
    isRunning = false;
    return 0.0f;
}

float ActionSpeechRandom::StartSpeech() {
    engine::Log::Info("Start Speech");
    FrameworkSpeechManager* manager = FrameworkServiceLocator::SpeechManager();
    FrameworkDialog* dialog = FrameworkServiceLocator::Dialog();
    if (manager == nullptr || dialog == nullptr || !_randomSpeachLine) {
        return 0.0f;
    }
    std::string text = _randomSpeachLine->MessageText;
    int id = lineID;
    std::string languageName;
    if (const int language = FrameworkOptions::GetLanguage(); language > 0) {
        text = manager->GetTranslation(text, lineID, language);
        if (language < static_cast<int>(manager->languages.size())) {
            languageName = manager->languages[static_cast<std::size_t>(language)];
        } else {
            engine::Log::Error("Play speech random: language " + engine::FormatInt(language) +
                               " is not a language of the speech manager");
        }
    }
    // Turns a written backslash and n, two characters, into one real line break. The search goes
    // on one place further because the replacement is one character long.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    bool split = false;
    // Narrows the text to the part numbered splitNumber. A number past the last part gives an
    // empty text, which starts no dialog.
    if (manager->separateLines) {
        const std::vector<std::string> parts = SplitLines(text);
        split = parts.size() >= 2;
        text = splitNumber >= 0 && splitNumber < static_cast<int>(parts.size())
                   ? parts[static_cast<std::size_t>(splitNumber)]
                   : std::string();
        // Just the first part carries the line's ID; the later ones go out with -1.
        if (split && splitNumber >= 1) {
            id = -1;
        }
    }
    if (text.empty()) {
        return 0.0f;
    }
    speech = dialog->StartDialog(speaker.Get(), text, id, languageName, isBackground, noAnimation);
    const float duration = speech->displayDuration;
    if (FrameworkCharacter* character = speaker.Get(); character != nullptr && !noAnimation) {
        // The animation engine may not have been made yet, so it is requested first and then
        // tested again before use.
        if (!character->animEngine) {
            character->ResetAnimationEngine();
        }
        if (character->animEngine) {
            character->animEngine->ActionSpeechRun(this);
        }
    }
    // Zero comes back just for an unsplit background line; any other line reports its duration
    // plus the offset.
    return split || !isBackground ? duration + waitTimeOffset : 0.0f;
}

void ActionSpeechRandom::Skip() {
    if (FrameworkDialog* dialog = FrameworkServiceLocator::Dialog()) {
        dialog->KillDialog(true, true);
    }
    // A skip can come before Run has drawn anything, and the log entry below needs a text.
    if (!_randomSpeachLine) {
        _randomSpeachLine = RandomSpeachLine();
    }
    StopSound();
    std::string speakerName;
    if (FrameworkCharacter* character = speaker.Get()) {
        speakerName = character->GetGameObject()->GetName();
        if (!noAnimation) {
            character->isTalking = false;
            if (!character->animEngine) {
                character->ResetAnimationEngine();
            }
            if (character->animEngine) {
                character->animEngine->ActionSpeechSkip(this);
            }
        }
    }
    if (FrameworkRuntimeVariables* variables = FrameworkServiceLocator::RuntimeVariables()) {
        // Logs the whole drawn line, not the part on show; the name stays empty when there is no
        // speaker.
        variables->AddToSpeechLog({_randomSpeachLine->MessageText, speakerName, lineID});
    }
}

void ActionSpeechRandom::StopSound() {
    FrameworkSound* sound = soundObject.Get();
    if (sound == nullptr) {
        return;
    }
    // A fade time of zero stops the sound at once; any other value is handed on as the fade.
    if (fadeTime != 0.0f) {
        sound->FadeOut(fadeTime);
    } else {
        sound->Stop();
    }
}

// Cuts the text at each separator and leaves the separators out. With a one-character separator at
// index 3 of a seven-character text, the parts are characters 0 to 2 and 4 to 6. There is always
// at least one part: an empty text gives one empty part, and a separator at the end adds an empty
// last one.
std::vector<std::string> ActionSpeechRandom::SplitLines(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = 0;
        // The first match wins, so a separator that begins with another one must stand before it
        // in the list.
        for (std::string_view separator : kLineSeparators) {
            if (text.compare(at, separator.size(), separator) == 0) {
                length = separator.size();
                break;
            }
        }
        if (length == 0) {
            ++at;
            continue;
        }
        parts.push_back(text.substr(start, at - start));
        at += length;
        start = at;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace Qv_Episode01
