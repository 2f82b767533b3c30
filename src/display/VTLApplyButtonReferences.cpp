/*
 * Connects the apply buttons of the options menus to the rows they confirm. The buttons of
 * episodes 1 to 3 find their rows in Awake and confirm them in a fixed order, skipping a row that
 * is absent. Episode 4's button also subscribes to its own click and to changes of the target
 * platform, and gives both subscriptions back in OnDestroy.
 */
#include "display/VTLApplyButtonReferences.h"

#include "core/ApplicationManager.h"
#include "core/SafeEventListener.h"
#include "core/TargetPlatformExtensions.h"
#include "engine/GameObject.h"
#include "input/NavigableMenuInputManager.h"

namespace display {

template <Copy C>
void ApplyButtonReferences<C>::Awake() {
    ResoutionManager = GetComponent<VTL_Episode04::ResolutionManager>();
    FPSLimitCycler = GetComponent<display::FPSLimitCycler<C>>();
}

template <Copy C>
void ApplyButtonReferences<C>::Apply() {
    if (VTL_Episode04::ResolutionManager* resolution = ResoutionManager.Get()) {
        resolution->ApplyResolutionChanges();
    }
    // The frame-rate row comes last because applying it clicks that row's back button in these
    // episodes; the resolution is confirmed before any handler of that click runs.
    if (display::FPSLimitCycler<C>* frameRate = FPSLimitCycler.Get()) {
        frameRate->ApplyFPSLimit();
    }
}

template class ApplyButtonReferences<Copy::Episode02>;
template class ApplyButtonReferences<Copy::Framework03>;

}  // namespace display

namespace VTL_Episode01 {

void VTLApplyButtonScript::Awake() {
    ResoutionManager = GetComponent<VTL_Episode04::ResolutionManager>();
    FPSLimitCycler = GetComponent<VTLFPSLimitCycler>();
}

void VTLApplyButtonScript::Apply() {
    // Episode 1's frame-rate row clicks no back button, so confirming it first does not leave the
    // menu before the resolution row has its turn.
    if (VTLFPSLimitCycler* frameRate = FPSLimitCycler.Get()) {
        frameRate->ApplyFPSLimit();
    }
    if (VTL_Episode04::ResolutionManager* resolution = ResoutionManager.Get()) {
        resolution->ApplyResolutionChanges();
    }
}

}  // namespace VTL_Episode01

namespace VTL_Episode04 {

namespace {

using PlatformListener = Brindlemark::SafeEventListener<TargetPlatform, TargetPlatform>;

}  // namespace

void VTLApplyButtonReferences::Awake() {
    if (engine::Button* button = ApplyButton.Get()) {
        // The returned id is kept because OnDestroy needs it to take this lambda off the button
        // again.
        _applyListener = button->onClick.AddListener([this] { Apply(); });
    }
    ApplicationManager& application = ApplicationManager::Instance();
    application.OnTargetPlatformChanged.AddListener(
        PlatformListener::Bind<&VTLApplyButtonReferences::TargetPlatformChangeListener>(this));
    // The event reports only later changes, so the present platform is passed in by hand to set
    // the button's visibility. The menu manager is looked up afterwards, which means this first
    // call starts no rebake.
    TargetPlatformChangeListener(application.CurrentTargetPlatform(), application.CurrentTargetPlatform());
    _myMenuInputManager = GetComponent<NavigableMenuInputManager>();
}

void VTLApplyButtonReferences::OnDestroy() {
    // Asking first avoids calling Instance() during teardown when the manager no longer exists.
    if (ApplicationManager::HasRawInstance()) {
        ApplicationManager::Instance().OnTargetPlatformChanged.RemoveListener(
            PlatformListener::Bind<&VTLApplyButtonReferences::TargetPlatformChangeListener>(this));
    }
    if (engine::Button* button = ApplyButton.Get()) {
        button->onClick.RemoveListener(_applyListener);
    }
}

void VTLApplyButtonReferences::TargetPlatformChangeListener(TargetPlatform, TargetPlatform newPlatform) {
    if (engine::Button* button = ApplyButton.Get()) {
        // The button's whole object is switched, so off the standalone platforms it is hidden as
        // well as unusable.
        button->GetGameObject()->SetActive(TargetPlatformExtensions::IsStandalonePlatform(newPlatform));
    }
    NavigableMenuInputManager* menu = _myMenuInputManager.Get();
    // Showing or hiding the button changes what can be navigated, so a visible menu is rebaked; a
    // menu that is not active is left alone.
    if (menu != nullptr && menu->GetGameObject()->ActiveInHierarchy()) {
        menu->StartRebakeAfterFrame();
    }
}

void VTLApplyButtonReferences::Apply() {
    if (VTLFPSLimitSettingsCycler* frameRate = FPSLimitCycler.Get()) {
        frameRate->ApplyFPSLimit();
    }
}

}  // namespace VTL_Episode04
