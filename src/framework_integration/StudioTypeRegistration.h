/*
 * Tells the engine's type tables the names, bases and fields of a set of classes, separately for
 * each episode type E. Once guards a copy's registration function against a second run, and
 * LaterCopyClasses makes all the registrations below in one call. The two actions go into the
 * action class table of their episode, while the four components go into the engine's type
 * registry under names built from the caller's prefix. The macro at the end explicitly
 * instantiates the class templates for one episode number.
 */
#pragma once

#include <string>
#include <string_view>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkTypes.h"
#include "engine/TypeBuilder.h"
#include "engine/TypeRegistry.h"
#include "framework_integration/ActionConversationExtended.h"
#include "framework_integration/ActionMCWrapper.h"
#include "framework_integration/HotspotUIPositioner.h"
#include "framework_integration/InteractionStarter.h"
#include "framework_integration/InteractionUIPositioner.h"
#include "framework_integration/OnPointerEnterExitInventory.h"

// The reflection of the studio's classes that several framework copies carry, for each copy's registration
// (epNN/StudioTypes.cpp). Actions go into the copy's action table under their full names; components are
// registered under the given names. Each copy's framework classes must be registered first.
template <class E>
class StudioTypeRegistration {
public:
    using Action = adventure::FrameworkAction<E>;
    using Table = typename Action::ClassTable;

    // Joins the episode's namespace prefix and the class name with nothing between them, so the
    // prefix has to bring its own separator. Only the actions are named this way.
    static std::string FullName(const char* className) { return std::string(E::namespacePrefix) + className; }

    // Runs the copy's registration the first time only.
    static void Once(void (*registerAll)()) {
        // The flag belongs to this instantiation of the template, so each episode type has its
        // own. It does not depend on the function passed: for one E, a second call with a
        // different function does nothing.
        static bool registered = false;
        if (!registered) {
            // Set before the call, so a registration that comes back to Once for the same E
            // returns at once instead of recursing.
            registered = true;
            registerAll();
        }
    }

    // What episodes 2 to 4 all carry: the two actions, and the four interface components under the
    // episode's interface namespace ("VTL_Episode02.", "Qv_Episode03.", "VTL_Episode04.").
    static void LaterCopyClasses(std::string_view interfacePrefix) {
        // The actions take no prefix from the caller, because FullName gets theirs from E.
        ConversationExtended();
        MCWrapper();
        // Copied into a string because a string_view cannot be joined to a literal with +. With
        // "VTL_Episode02." the first component is named "VTL_Episode02.HotspotUIPositioner". The
        // final dot must be part of the argument, as none is added here.
        const std::string prefix(interfacePrefix);
        LabelPositioner(prefix + "HotspotUIPositioner");
        InteractionPanel(prefix + "InteractionUIPositioner");
        InventoryExit(prefix + "OnPointerEnterExitInventory");
        Starter(prefix + "InteractionStarter");
    }

    static void ConversationExtended() {
        using T = ActionConversationExtended<E>;
        // Names FrameworkConversationAction as the base and lists only the four fields added here.
        // Each name is a string apart from its member pointer, so renaming a C++ member leaves the
        // registered name as it was.
        Table::template Register<T>(FullName("ActionConversationExtended"))
            .template Base<adventure::FrameworkConversationAction<E>>()
            .Field("isPlayer", &T::isPlayer)
            .Field("speaker", &T::speaker)
            .Field("SpeakerConstantId", &T::SpeakerConstantId)
            .Field("SpeakerParameterId", &T::SpeakerParameterId);
    }

    static void MCWrapper() {
        using T = ActionMCWrapper<E>;
        // Its base is the general framework action, not the conversation action used above. A
        // field added to the class stays unknown to the table until it gets a line here.
        Table::template Register<T>(FullName("ActionMCWrapper"))
            .template Base<Action>()
            .Field("listSource", &T::listSource)
            .Field("actionList", &T::actionList)
            .Field("constantID", &T::constantID)
            .Field("parameterID", &T::parameterID)
            .Field("invActionList", &T::invActionList)
            .Field("assetParameterID", &T::assetParameterID)
            .Field("runFromStart", &T::runFromStart)
            .Field("jumpToAction", &T::jumpToAction)
            .Field("jumpToActionParameterID", &T::jumpToActionParameterID)
            .Field("runInParallel", &T::runInParallel)
            .Field("isSkippable", &T::isSkippable)
            .Field("localParameters", &T::localParameters)
            .Field("parameterIDs", &T::parameterIDs)
            .Field("setParameters", &T::setParameters)
            .Field("VariableID", &T::VariableID)
            .Field("Text", &T::Text)
            .Field("ReferentMarker", &T::ReferentMarker)
            .Field("markerParameterID", &T::markerParameterID)
            .Field("markerID", &T::markerID)
            .Field("temp", &T::temp);
    }

    static void LabelPositioner(const std::string& name) {
        using T = HotspotUIPositioner<E>;
        // The builder is held in a variable so that the conditional blocks below can add fields to
        // the same type.
        auto type = engine::TypeRegistry::Component<T>(name);
        type.Field("PositionOffset", &T::PositionOffset)
            .Field("InteractionMenuName", &T::InteractionMenuName)
            .Field("InteractionAdditionalOffset", &T::InteractionAdditionalOffset)
            .Field("SelectionAdditionalOffset", &T::SelectionAdditionalOffset)
            .Field("ChildRectTransform", &T::ChildRectTransform)
            .Field("ChildText", &T::ChildText)
            .Field("CanvasTransform", &T::CanvasTransform)
            .Field("Limits", &T::Limits);
        // The class declares these members for every episode, but they are registered only where
        // its code reads them. Episode 2 gets the camera tag and the scene fields, episodes 3 and
        // 4 only the camera tag, and episode 1 would get neither.
        if constexpr (T::kUsesCameraTag) {
            type.Field("CameraTag", &T::CameraTag);
        }
        if constexpr (T::kHasSceneOffset) {
            type.Field("RedGameplaySceneName", &T::RedGameplaySceneName)
                .Field("RedGameplayAdditionalOffset", &T::RedGameplayAdditionalOffset);
        }
    }

    static void InteractionPanel(const std::string& name) {
        // Registered without fields: the panel has no public data members and finds its rectangle,
        // buttons and camera while running.
        engine::TypeRegistry::Component<InteractionUIPositioner<E>>(name);
    }

    static void InventoryExit(const std::string& name) {
        using T = OnPointerEnterExitInventory<E>;
        // Only the two settings are registered; the menu pointer and the pointer flag are private
        // state of a running check.
        engine::TypeRegistry::Component<T>(name)
            .Field("InventoryMenuName", &T::InventoryMenuName)
            .Field("ShouldFade", &T::ShouldFade);
    }

    static void Starter(const std::string& name) {
        using T = InteractionStarter<E>;
        // Registers a method instead of a field, so that it can be called by name with the
        // interaction to run as its argument.
        engine::TypeRegistry::Component<T>(name).Operation("StartInteraction", &T::StartInteraction);
    }
};

// The one instantiation of the classes that episodes 2 to 4 all carry, in that episode's StudioTypes.cpp.
#define STUDIO_LATER_COPY_INSTANCES(N)                            \
    template class ActionConversationExtended<adventure::Ep<N>>;  \
    template class ActionMCWrapper<adventure::Ep<N>>;             \
    template class HotspotUIPositioner<adventure::Ep<N>>;         \
    template class InteractionUIPositioner<adventure::Ep<N>>;     \
    template class OnPointerEnterExitInventory<adventure::Ep<N>>; \
    template class InteractionStarter<adventure::Ep<N>>;
