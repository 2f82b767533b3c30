#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/FrameworkClassListCodec.h"
#include "adventure/FrameworkMenuElement.h"
#include "engine/EnumRange.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace adventure {

// A framework menu: its elements, when it appears, and whether it pauses the game. The player
// menus watch it turn on and off.
template <class E>
class FrameworkMenu {
public:
    using ClassTable = FrameworkClassTable<FrameworkMenu>;

    enum class AppearType {
        Manual = 0,
        MouseOver = 1,
        DuringConversation = 2,
        OnInputKey = 3,
        OnInteraction = 4,
        WhenSpeechPlays = 5,
        DuringGameplay = 6,
        OnContainer = 7,
        DuringCutscene = 8
    };
    friend constexpr engine::EnumRange<AppearType> EnumRangeOf(AppearType) {
        return {AppearType::Manual, AppearType::DuringCutscene};
    }

    std::string title;
    std::vector<std::unique_ptr<FrameworkMenuElement<E>>> elements;
    AppearType appearType = AppearType::Manual;
    bool pauseWhenEnabled = false;
    bool isLocked = false;
    // The input button that turns an OnInputKey menu on and off.
    std::string toggleKey;
    // The constant id of the scene object that shows the menu (0: none). The player menus link it when a
    // scene loads and show it exactly while the menu is on.
    int linkedUiID = 0;
    // While linked (not stored with the menu): that object and its UI rectangle.
    engine::Ref<engine::GameObject> linkedObject;
    engine::Ref<engine::RectTransform> rectTransform;

    bool IsEnabled() const { return isEnabled_; }
    bool IsManualControlled() const { return appearType == AppearType::Manual; }
    bool IsPauseMenu() const { return pauseWhenEnabled; }

    void TurnOn(bool doFade = true) {
        (void)doFade;
        if (isLocked || isEnabled_) {
            return;
        }
        isEnabled_ = true;
        if (OnMenuTurned) {
            OnMenuTurned(*this, true);
        }
    }
    void TurnOff(bool doFade = true) {
        (void)doFade;
        const bool wasEnabled = isEnabled_;
        isEnabled_ = false;
        if (wasEnabled && OnMenuTurned) {
            OnMenuTurned(*this, false);
        }
    }

    FrameworkMenuElement<E>* GetElementWithName(std::string_view name) const {
        for (const auto& element : elements) {
            if (element->title == name) {
                return element.get();
            }
        }
        return nullptr;
    }

    // Every visible element works out its size again.
    void Recalculate() {
        for (const auto& element : elements) {
            element->RecalculateSize();
        }
    }

    // Every menu of the copy reports turning on (true) and off here; the player menus listen.
    static inline std::function<void(FrameworkMenu&, bool)> OnMenuTurned;

private:
    bool isEnabled_ = false;
};

}  // namespace adventure
