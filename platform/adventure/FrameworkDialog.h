/*
 * Turns a line of text into a timed speech with optional audio and tracks it until it ends.
 * StartDialog fills in the speech, marks the speaker as talking and adds it to speechList. From
 * there Update drops each speech that is no longer alive, while KillDialog ends them all at once;
 * both can clear the speaker's talking flag.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adventure/Ep.h"
#include "adventure/FrameworkCharacter.h"
#include "adventure/FrameworkHelpers.h"
#include "adventure/FrameworkSpeech.h"
#include "adventure/FrameworkSpeechManager.h"
#include "engine/Component.h"
#include "engine/NumberFormat.h"
#include "engine/Time.h"

namespace adventure {

// Starts and ends the lines characters say.
template <class E>
class FrameworkDialog : public engine::Component {
public:
    std::vector<std::shared_ptr<FrameworkSpeech<E>>> speechList;

    std::shared_ptr<FrameworkSpeech<E>> StartDialog(FrameworkCharacter<E>* speaker, const std::string& text,
                                                    int lineID, const std::string& language,
                                                    bool isBackground, bool noAnimation) {
        (void)language;
        auto speech = std::make_shared<FrameworkSpeech<E>>();
        speech->speaker = speaker;
        speech->log = text;
        speech->lineID = lineID;
        speech->isBackground = isBackground;
        const auto* references = FrameworkHelpers<E>::GetReferences();
        // Without references or a speech manager, a default-constructed manager still supplies a
        // duration, so the line always gets an end time.
        speech->displayDuration = references != nullptr && references->speechManager
                                      ? references->speechManager->DisplayDuration(text)
                                      : FrameworkSpeechManager<E>().DisplayDuration(text);
        speech->SetEndTime(engine::Time::ScaledTime() + speech->displayDuration);
        // A negative id means the line has no recording and audioClip stays unset. A line without
        // a speaker looks under "Narrator".
        if (lineID >= 0) {
            speech->audioClip = LoadSpeechAudio(speaker != nullptr ? speaker->GetName() : "Narrator", lineID);
        }
        if (speaker != nullptr && !noAnimation) {
            speaker->isTalking = true;
        }
        speechList.push_back(speech);
        return speech;
    }

    // With stopCharacter false the talking flags stay as they are, and Update cannot clear them
    // later because the list is emptied here.
    void KillDialog(bool stopCharacter, bool forceMenusOff) {
        (void)forceMenusOff;
        for (const auto& speech : speechList) {
            speech->EndSpeech();
            if (auto* speaker = speech->speaker.Get(); speaker != nullptr && stopCharacter) {
                speaker->isTalking = false;
            }
        }
        speechList.clear();
    }

    // The framework's own path of a line's audio ("Speech/<speaker>/<speaker><line id>"), in
    // the episode's folder; episodes 2 to 4 fall back to the path without the speaker's folder.
    static std::shared_ptr<engine::Asset> LoadSpeechAudio(const std::string& speakerName, int lineID) {
        auto& seams = FrameworkSeams<E>::Get();
        const std::string file = speakerName + engine::FormatInt(lineID);
        const std::string line = speakerName + "/" + file;
        const std::string folder(E::folder);
        const auto load = [&seams](const std::string& path) {
            return E::loadsSpeechAsResources ? seams.resourcesLoad(path) : seams.speechLoad(path);
        };
        auto clip = load(folder + "/Speech/" + line);
        if constexpr (E::speechFallback == SpeechFallback::SharedFolder) {
            return clip ? clip : load("Speech/" + file);
        } else if constexpr (E::speechFallback == SpeechFallback::EpisodeFolder) {
            return clip ? clip : load(folder + "/Speech/" + file);
        } else {
            return clip;
        }
    }

protected:
    void Update() override {
        // The predicate also resets the talking flag of a finished line's speaker, so removal and
        // reset happen together. The speaker can be null, as for narration.
        std::erase_if(speechList, [](const std::shared_ptr<FrameworkSpeech<E>>& speech) {
            if (speech->isAlive()) {
                return false;
            }
            if (auto* speaker = speech->speaker.Get()) {
                speaker->isTalking = false;
            }
            return true;
        });
    }
};

}  // namespace adventure
