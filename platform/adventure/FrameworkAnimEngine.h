#pragma once

#include <string>

namespace adventure {

template <class E>
class FrameworkAction;
template <class E>
class FrameworkCharacter;

// Plays a character's sprite clips, named by the character's clip-name fields: the talk clip while a
// speech step makes it speak, the idle clip when that step is skipped. Headless runs keep the clip's name.
template <class E>
class FrameworkAnimEngine {
public:
    explicit FrameworkAnimEngine(FrameworkCharacter<E>& character) : character_(&character) {}

    void ActionSpeechRun(FrameworkAction<E>* action);
    void ActionSpeechSkip(FrameworkAction<E>* action);
    const std::string& CurrentClip() const { return currentClip_; }

private:
    FrameworkCharacter<E>* character_;
    std::string currentClip_;
};

}  // namespace adventure
