/*
 * Starts a line of dialogue through the dialog service and holds the action list until that line
 * ends. AssignValues settles the speaker, text and sound; Run then works as a small state machine
 * driven by isRunning and stopAction, called again after each pause it returns. The first call
 * starts the line, later calls poll the shared speech object, and a return of zero with isRunning
 * cleared ends the step. Hint lines take their speaker and sound from the hint character, looked
 * up through the seams.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkCharacter.h"
#include "adventure/FrameworkDialog.h"
#include "adventure/FrameworkPlayer.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkServiceLocator.h"
#include "adventure/FrameworkSound.h"
#include "adventure/FrameworkSpeech.h"
#include "engine/Ref.h"
#include "engine/Time.h"

namespace adventure {

// The step that makes a character say a line (or shows it as narration without a speaker),
// waiting until the line is over unless it plays in the background.
template <class E>
class FrameworkSpeechAction : public FrameworkAction<E> {
public:
    using typename FrameworkAction<E>::Parameters;

    static constexpr std::array<std::string_view, 2> kLineSeparators{"\n", "\\n"};

    int constantID = 0;
    int parameterID = -1;
    int messageParameterID = -1;
    bool isPlayer = false;
    // Episode 1: a hint line, and a line whose text is a key of the studio's locale.
    bool isHint = false;
    bool isStudioLocalization = false;
    engine::Ref<FrameworkCharacter<E>> speaker;
    std::string messageText;
    int lineID = -1;
    bool isBackground = false;
    bool noAnimation = false;
    float waitTimeOffset = 0.0f;
    float endTime = 0.0f;
    // Set once the extra pause after the line has been handed out, so that it is given only once
    // per run.
    bool stopAction = false;
    int splitNumber = 0;
    bool splitDelay = false;
    std::shared_ptr<FrameworkSpeech<E>> speech;
    engine::Ref<FrameworkSound<E>> soundObject;
    float fadeTime = 0.0f;

    void AssignValues(Parameters& parameters) override {
        speaker = this->AssignFile(parameters, parameterID, constantID, speaker.Get());
        // Only a String parameter replaces the text. This happens before Run looks up the locale,
        // so the parameter may also carry a locale key.
        if (auto* p = this->GetParameterWithID(parameters, messageParameterID);
            p != nullptr && p->parameterType == FrameworkAction<E>::Parameter::ParameterType::String) {
            messageText = p->stringValue;
        }
        // The player wins over the hint character here, but Run looks for the hint character again
        // and lets it replace either choice.
        if (isPlayer) {
            speaker = FrameworkServiceLocator<E>::Player();
        } else if (FrameworkCharacter<E>* hint = HintSpeaker()) {
            speaker = hint;
        }
        soundObject = this->AssignFile(parameters, parameterID, constantID, soundObject.Get());
    }

    // Episode 1: the hint character's framework character when this is a hint line and the hint
    // character is there; nothing otherwise.
    FrameworkCharacter<E>* HintSpeaker() const {
        engine::GameObject* hint = HintObject();
        return hint != nullptr ? hint->template GetComponent<FrameworkCharacter<E>>() : nullptr;
    }
    // The first sound object on the hint character's object or below it.
    FrameworkSound<E>* HintSound() const {
        engine::GameObject* hint = HintObject();
        return hint != nullptr ? hint->template GetComponentInChildren<FrameworkSound<E>>() : nullptr;
    }

    float Run() override {
        auto* dialog = FrameworkServiceLocator<E>::Dialog();
        if (dialog == nullptr || FrameworkServiceLocator<E>::StateHandler() == nullptr) {
            return 0.0f;
        }
        if (!this->isRunning) {
            this->isRunning = true;
            stopAction = false;
            // Tests the object, not the sound: a hint character without a sound clears
            // soundObject, and the line then starts no sound.
            if (HintObject() != nullptr) {
                soundObject = HintSound();
            }
            std::string text = messageText;
            if constexpr (E::hasStudioLocalization) {
                if (isStudioLocalization) {
                    text = FrameworkSeams<E>::Get().localeText(messageText);
                }
            }
            // Checked after the locale lookup, so a key that yields no text also ends the step
            // before any speech or sound starts.
            if (text.empty()) {
                this->isRunning = false;
                return 0.0f;
            }
            if (FrameworkCharacter<E>* hint = HintSpeaker()) {
                speaker = hint;
            }
            speech = dialog->StartDialog(speaker.Get(), text, lineID, {}, isBackground, noAnimation);
            if (auto* sound = soundObject.Get()) {
                sound->Play();
            }
            endTime = static_cast<float>(engine::Time::ScaledTime()) + speech->displayDuration;
            // Clearing isRunning at once lets the list move on while the line shows, and makes the
            // next Run start a new line.
            if (isBackground) {
                this->isRunning = false;
                return 0.0f;
            }
            return this->defaultPauseTime;
        }
        if (speech && speech->isAlive()) {
            return this->defaultPauseTime;
        }
        // With waitTimeOffset 0.5, the first call after the line ends returns 0.5 and sets
        // stopAction; the call after that falls through and finishes.
        if (waitTimeOffset > 0.0f && !stopAction) {
            stopAction = true;
            return waitTimeOffset;
        }
        this->isRunning = false;
        return 0.0f;
    }

    void Skip() override {
        if (auto* dialog = FrameworkServiceLocator<E>::Dialog()) {
            dialog->KillDialog(true, true);
        }
        if (auto* sound = soundObject.Get()) {
            sound->Stop();
        }
    }

private:
    engine::GameObject* HintObject() const {
        // The compile-time test keeps the hint seam out of instantiations whose E does not speak
        // hints this way; they get null, and speaker and sound stay as assigned.
        if constexpr (E::speaksHintsAsHintCharacter) {
            return isHint ? FrameworkSeams<E>::Get().hintCharacterObject() : nullptr;
        } else {
            return nullptr;
        }
    }
};

}  // namespace adventure
