/*
 * Binds each presentation component, instantiated for one episode type E, to a registry name and
 * lists its fields and operations under the strings content uses. Every function takes the full
 * name and stands alone, so an episode calls just the ones it carries, or the combined set with
 * its namespace. Member functions of a class template are instantiated only when used, so an
 * episode needs no working version of a component it never registers. Differences between episodes
 * are settled at compile time by constants of the component templates.
 */
#pragma once

#include <string>

#include "engine/TypeBuilder.h"
#include "engine/TypeRegistry.h"
#include "ui/CreditsController.h"
#include "ui/FadeCanvasGroup.h"
#include "ui/InGameUIButtonsAnimator.h"
#include "ui/SubtitlesCleaner.h"
#include "ui/VTLComicBoxesFader.h"
#include "ui/VTLLoadScreenAdjuster.h"

// The reflection of the presentation components that several episodes carry, for each episode's
// registration (epNN/PresentationTypes.cpp), under the names the episode gives them.
template <class E>
class PresentationTypeRegistration {
public:
    // The six components that episodes 3 and 4 both carry, each named "<ns>.<class>".
    static void EpisodeThreeAndFourSet(const std::string& ns) {
        // The dot is added here, so ns comes without one: "X" gives "X.CreditsController".
        Credits(ns + ".CreditsController");
        Fade(ns + ".FadeCanvasGroup");
        ComicBoxes(ns + ".VTLComicBoxesFader");
        LoadScreen(ns + ".VTLLoadScreenAdjuster");
        SpeechBoxReset(ns + ".SubtitlesCleaner");
        MenuGlow(ns + ".InGameUIButtonsAnimator");
    }

    static void Credits(const std::string& name) {
        using T = CreditsController<E>;
        // Kept in a variable so that the optional field can be added before the common ones. When
        // HasSkipButton is false the branch is discarded, and T needs no SkipButton member at all.
        auto type = engine::TypeRegistry::Component<T>(name);
        if constexpr (T::HasSkipButton) {
            type.Field("SkipButton", &T::SkipButton);
        }
        type.Field("Parent", &T::Parent)
            .Field("MyRect", &T::MyRect)
            .Field("ScrollSpeed", &T::ScrollSpeed)
            .Field("OnStartCutscene", &T::OnStartCutscene)
            .Field("EndActionList", &T::EndActionList)
            .Field("EstimatedScrollTime", &T::EstimatedScrollTime)
            .Operation("StartScrolling", &T::StartScrolling)
            .Operation("StopScrollingAndHide", &T::StopScrollingAndHide)
            .Operation("PlayEndActionList", &T::PlayEndActionList)
            .Operation("ResetPosition", &T::ResetPosition);
    }

    static void Fade(const std::string& name) {
        using T = FadeCanvasGroup<E>;
        auto type = engine::TypeRegistry::Component<T>(name);
        type.Field("FadeInDuration", &T::FadeInDuration)
            .Field("CanvasGroup", &T::CanvasGroup)
            .Field("HideOnStart", &T::HideOnStart)
            .Operation("FadeIn", &T::FadeIn);
        // An episode whose fade only goes in registers neither the duration nor the operation, so
        // content cannot name a fade out there.
        if constexpr (T::CanFadeOut) {
            type.Field("FadeOutDuration", &T::FadeOutDuration).Operation("FadeOut", &T::FadeOut);
        }
    }

    static void ComicBoxes(const std::string& name) {
        using T = VTLComicBoxesFader<E>;
        // The ComicBoxes list is not a field here, because Awake clears it and fills it from the
        // hierarchy. Taking this operation's address instantiates FadeComicBoxes, so FadeOut must
        // compile for E.
        engine::TypeRegistry::Component<T>(name).Operation("FadeComicBoxes", &T::FadeComicBoxes);
    }

    static void LoadScreen(const std::string& name) {
        using T = VTLLoadScreenAdjuster<E>;
        // Start applies these once, so a value set later does not change the look.
        engine::TypeRegistry::Component<T>(name)
            .Field("WhiteOverlay", &T::WhiteOverlay)
            .Field("WhiteOverlayTriggerSceneName", &T::WhiteOverlayTriggerSceneName)
            .Field("Text1", &T::Text1)
            .Field("Text2", &T::Text2)
            .Field("Text3", &T::Text3)
            .Field("Text4", &T::Text4);
    }

    static void SpeechBoxReset(const std::string& name) {
        using T = SubtitlesCleaner<E>;
        // No operation is needed: the component acts by itself on every enabling.
        engine::TypeRegistry::Component<T>(name)
            .Field("CurrentPortraitImg", &T::CurrentPortraitImg)
            .Field("CurrentDialogTxt", &T::CurrentDialogTxt)
            .Field("DefaultPortraitSprite", &T::DefaultPortraitSprite)
            .Field("DefaultDialogString", &T::DefaultDialogString);
    }

    static void MenuGlow(const std::string& name) {
        using T = InGameUIButtonsAnimator<E>;
        engine::TypeRegistry::Component<T>(name)
            .Field("InventoryButtonVariableID", &T::InventoryButtonVariableID)
            .Field("PaperCityButtonVariableID", &T::PaperCityButtonVariableID)
            .Field("IdleStateName", &T::IdleStateName)
            .Field("GlowStateName", &T::GlowStateName)
            .Field("InventoryButtonFramework", &T::InventoryButtonFramework)
            .Field("PaperCityButtonFramework", &T::PaperCityButtonFramework);
    }
};
