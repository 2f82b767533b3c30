#pragma once

#include <string>
#include <vector>

#include "adventure/FrameworkActionList.h"
#include "adventure/FrameworkButton.h"
#include "adventure/FrameworkMarker.h"
#include "adventure/FrameworkPlayerInput.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkServiceLocator.h"
#include "adventure/FrameworkSettingsManager.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/EnumRange.h"
#include "engine/EventList.h"
#include "engine/LayerMask.h"
#include "engine/Ref.h"

namespace adventure {

// A clickable scene region with its use interactions and its look interaction.
template <class E>
class FrameworkHotspot : public engine::Component {
public:
    enum class DoubleClickingHotspot {
        MakesPlayerRun = 0,
        TriggersInteractionInstantly = 1,
        DoesNothing = 2
    };
    friend constexpr engine::EnumRange<DoubleClickingHotspot> EnumRangeOf(DoubleClickingHotspot) {
        return {DoubleClickingHotspot::MakesPlayerRun, DoubleClickingHotspot::DoesNothing};
    }

    std::string hotspotName;
    // Translated names by language number; index 0 is the original language.
    std::vector<std::string> translations;
    bool provideUseInteraction = true;
    std::vector<FrameworkButton> useButtons;
    bool provideLookInteraction = false;
    FrameworkButton lookButton;
    // Interactions with inventory items, by item id (invID).
    std::vector<FrameworkButton> invButtons;
    // Where characters stand to use the hotspot.
    engine::Ref<FrameworkMarker<E>> walkToMarker;
    DoubleClickingHotspot doubleClickingHotspot = DoubleClickingHotspot::MakesPlayerRun;
    // Episode 1: names from the studio's own locale, and the hint shown while the right button is held.
    bool UsesStudioLocalization = false;
    std::string LocalizationKey;
    bool playHint = false;
    engine::Ref<engine::Animator> HotspotHintAnimator;

    bool HasContextUse() const {
        if (!provideUseInteraction) {
            return false;
        }
        for (const auto& button : useButtons) {
            if (!button.isDisabled) {
                return true;
            }
        }
        return false;
    }
    bool HasContextLook() const { return provideLookInteraction && !lookButton.isDisabled; }
    // One enabled interaction in all: clicking runs it without opening a menu.
    bool IsSingleInteraction() const {
        int count = HasContextLook() ? 1 : 0;
        for (const auto& button : useButtons) {
            count += provideUseInteraction && !button.isDisabled ? 1 : 0;
        }
        return count == 1;
    }
    // The enabled interaction with that icon: a use button first, else the look button.
    const FrameworkButton* GetButtonWithIcon(int iconId) const {
        if (provideUseInteraction) {
            for (const auto& button : useButtons) {
                if (!button.isDisabled && button.iconID == iconId) {
                    return &button;
                }
            }
        }
        return HasContextLook() && lookButton.iconID == iconId ? &lookButton : nullptr;
    }
    // The enabled interaction for that inventory item, or nothing.
    const FrameworkButton* GetInvButton(int invId) const {
        for (const auto& button : invButtons) {
            if (!button.isDisabled && button.invID == invId) {
                return &button;
            }
        }
        return nullptr;
    }
    const FrameworkButton* GetFirstUseButton() const {
        for (const auto& button : useButtons) {
            if (!button.isDisabled) {
                return &button;
            }
        }
        return nullptr;
    }

    // A hotspot is on while its object sits on the settings' hotspot layer; turning it off moves it to
    // the deactivated layer, where the pointer no longer finds it.
    bool IsOn() const { return GetGameObject()->Layer() == engine::LayerMask::NameToLayer(HotspotLayer()); }
    void TurnOn() { GetGameObject()->SetLayer(engine::LayerMask::NameToLayer(HotspotLayer())); }
    void TurnOff() {
        const auto* settings = FrameworkServiceLocator<E>::SettingsManager();
        GetGameObject()->SetLayer(engine::LayerMask::NameToLayer(
            settings != nullptr ? settings->deactivatedLayer : "Ignore Raycast"));
    }

    // Runs the interaction of the item's enabled inventory button; nothing without one.
    void RunInventoryInteraction(int invID) {
        for (const auto& button : invButtons) {
            if (button.invID != invID || button.isDisabled) {
                continue;
            }
            if (engine::GameObject* interaction = button.interaction.Get()) {
                if (auto* list = interaction->GetComponent<FrameworkActionList<E>>()) {
                    list->Interact();
                }
            }
            return;
        }
    }

    static std::string HotspotLayer() {
        const auto* settings = FrameworkServiceLocator<E>::SettingsManager();
        return settings != nullptr ? settings->hotspotLayer : "Default";
    }

    std::string GetName(int languageNumber) const {
        if constexpr (E::hasStudioLocalization) {
            if (UsesStudioLocalization) {
                return FrameworkSeams<E>::Get().localeText(LocalizationKey);
            }
        }
        if (languageNumber > 0 && languageNumber < static_cast<int>(translations.size()) &&
            !translations[languageNumber].empty()) {
            return translations[languageNumber];
        }
        if (!hotspotName.empty()) {
            return hotspotName;
        }
        return GetGameObject() != nullptr ? GetGameObject()->GetName() : std::string();
    }

protected:
    // Episode 1 with animated hotspot icons: the hint animation under the hotspot follows the
    // player input's hold of the right button.
    void Start() override {
        if constexpr (E::hasHintHold) {
            const auto* settings = FrameworkServiceLocator<E>::SettingsManager();
            if (settings == nullptr ||
                settings->hotspotIconDisplay != FrameworkSettingsManager<E>::HotspotIconDisplay::Animation) {
                return;
            }
            if (settings->hintAnimationTemplate) {
                if (auto* hint = settings->hintAnimationTemplate->Instantiate(GetGameObject())) {
                    HotspotHintAnimator = hint->template GetComponentInChildren<engine::Animator>(true);
                }
            }
            if (auto* input = FrameworkServiceLocator<E>::PlayerInput()) {
                input_ = input;
                hintStart_ = input->OnHintStart.AddListener([this] { ShowHint(true); });
                hintEnd_ = input->OnHintEnd.AddListener([this] { ShowHint(false); });
            }
        }
    }

    void OnDestroy() override {
        if (auto* input = input_.Get()) {
            input->OnHintStart.RemoveListener(hintStart_);
            input->OnHintEnd.RemoveListener(hintEnd_);
        }
    }

private:
    void ShowHint(bool playing) {
        const auto* settings = FrameworkServiceLocator<E>::SettingsManager();
        if (!playHint || settings == nullptr ||
            GetGameObject()->Layer() != engine::LayerMask::NameToLayer(settings->hotspotLayer)) {
            return;
        }
        if (auto* animator = HotspotHintAnimator.Get()) {
            animator->SetBool("IsPlayingHint", playing);
        }
    }

    engine::Ref<FrameworkPlayerInput<E>> input_;
    engine::ListenerId hintStart_ = 0;
    engine::ListenerId hintEnd_ = 0;
};

}  // namespace adventure
