#pragma once

#include "engine/Component.h"

// Base of the components that put localized content on a scene object: they follow the localization
// runtime's language and redraw only when the language index really changes.
class LocalizationAssignBase : public engine::Component {
public:
    // The language index the content was last drawn for; -1 before the first drawing.
    int LastLanguageIndexAssigned = -1;

protected:
    // Draws the content for the current language.
    virtual void UpdateContent() = 0;

    // The listener of the runtime's language event; also called by hand with (0, current index).
    void OnLanguageChanged(int oldIndex, int newIndex);
    // Subscribes to the runtime's language event, once in the component's life.
    void Subscribe();
    // Draws for the runtime's current language at once, then follows it.
    void FollowLanguage();
    // The runtime's current language index (the runtime is made when missing).
    static int CurrentLanguageIndex();

    void OnDestroy() override;

private:
    bool _didFirstEnable = false;
};
