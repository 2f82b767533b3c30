/*
 * Runs the frame-rate row: reads the stored option, shows its localized text, steps through the
 * options and confirms one. The selected index is the confirmed option and the cycle index is the
 * one being shown; stepping moves the second, applying copies it to the first, and enabling copies
 * it back. Awake must fetch the option list before anything else, because the other methods read
 * it through a pointer without testing it. Language changes redraw the label, and in episode 4
 * platform changes show or hide the row.
 */
#include "display/VTLFPSLimitSettingsCycler.h"

#include "core/ApplicationManager.h"
#include "core/SafeEventListener.h"
#include "core/TargetPlatformExtensions.h"
#include "display/VTLFPSLimitManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "localization/LocalizationRuntimeManager.h"
#include "save/SaveLoadUtility.h"

namespace display {

namespace {

using LanguageListener = Brindlemark::SafeEventListener<int, int>;
using PlatformListener = Brindlemark::SafeEventListener<TargetPlatform, TargetPlatform>;

}  // namespace

template <Copy C>
int FPSLimitCycler<C>::StoredOptionIndex() const {
    const int stored = SaveLoadUtility::GetInt(FPSLimitKey, DefaultOptionIndex);
    // Guards the list against a stored value that is no position in it. With five options, a
    // stored 4 is returned, while a stored 60 gives index 2 in episodes 1 to 3 and index 0 in
    // episode 4.
    if (stored >= 0 && stored < static_cast<int>(_FPSLimitOptions->size())) {
        return stored;
    }
    if constexpr (C == Copy::Episode04) {
        engine::Log::Info("Saved FPSLimit value, not index, reseting to [0] => no limit");
    } else {
        engine::Log::Info("Saved FPSLimit value, not index, reseting to [2] => 60FPS");
    }
    return DefaultOptionIndex;
}

template <Copy C>
void FPSLimitCycler<C>::Awake() {
    _FPSLimitOptions = &VTLFPSLimitManager<C>::GetFPSLimitOptions();
    if constexpr (C == Copy::Episode04) {
        ApplicationManager& application = ApplicationManager::Instance();
        // The platform is applied directly here because the listener added next hears only of
        // later changes.
        SetupUIForPlatform(
            TargetPlatformExtensions::IsStandalonePlatform(application.CurrentTargetPlatform()));
        application.OnTargetPlatformChanged.AddListener(
            PlatformListener::Bind<&FPSLimitCycler::OnTargetPlatformChangedListener>(this));
    } else {
        _selectedOptionIndex = StoredOptionIndex();
        SetFPSLimitText();
    }
}

template <Copy C>
void FPSLimitCycler<C>::SetupUIForPlatform(bool isStandalone) {
    engine::Text* label = FPSLimitClyceText.Get();
    // The row is taken to be the parent of the label's object; without a label there is no row to
    // switch, and only the index is loaded.
    engine::GameObject* row = label != nullptr ? label->GetGameObject()->Parent() : nullptr;
    if (isStandalone) {
        // Loaded before the row is activated, so that code run by the activation already finds the
        // stored option.
        _selectedOptionIndex = StoredOptionIndex();
        if (row != nullptr) {
            row->SetActive(true);
        }
        if (label != nullptr) {
            label->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
        }
        SetFPSLimitText();
        return;
    }
    // Off the standalone platforms the stored option is not read, and the selected index keeps its
    // value.
    if (row != nullptr) {
        row->SetActive(false);
    }
    if (label != nullptr) {
        label->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    }
}

template <Copy C>
void FPSLimitCycler<C>::OnTargetPlatformChangedListener(TargetPlatform, TargetPlatform newPlatform) {
    SetupUIForPlatform(TargetPlatformExtensions::IsStandalonePlatform(newPlatform));
}

template <Copy C>
void FPSLimitCycler<C>::OnEnable() {
    // Drops a step that was never applied, so a reopened row starts from the confirmed option.
    _cylceOptionIndex = _selectedOptionIndex;
    SetFPSLimitText();
    LocalizationRuntimeManager::Instance().OnLanguageChanged.AddListener(
        LanguageListener::Bind<&FPSLimitCycler::OnLanguageChanged>(this));
}

template <Copy C>
void FPSLimitCycler<C>::OnDestroy() {
    // Tested first so that teardown does not ask for a manager that is already gone.
    if (LocalizationRuntimeManager::HasRawInstance()) {
        LocalizationRuntimeManager::Instance().OnLanguageChanged.RemoveListener(
            LanguageListener::Bind<&FPSLimitCycler::OnLanguageChanged>(this));
    }
    // Only episode 4's copy subscribed to the platform event in Awake, so only it has something to
    // remove.
    if constexpr (C == Copy::Episode04) {
        if (ApplicationManager::HasRawInstance()) {
            ApplicationManager::Instance().OnTargetPlatformChanged.RemoveListener(
                PlatformListener::Bind<&FPSLimitCycler::OnTargetPlatformChangedListener>(this));
        }
    }
}

template <Copy C>
void FPSLimitCycler<C>::ShowOption(int index) {
    if (engine::Text* label = FPSLimitClyceText.Get()) {
        // The index is not checked here. It stays in range because StoredOptionIndex returns a
        // tested value or the default, and CycleFPSLimit wraps at the list's size.
        label->text = LocalizationRuntimeManager::Instance().GetCurrentLanguageValueForKey(
            (*_FPSLimitOptions)[static_cast<std::size_t>(index)], this);
    }
}

template <Copy C>
void FPSLimitCycler<C>::SetFPSLimitText() {
    ShowOption(_selectedOptionIndex);
}

template <Copy C>
void FPSLimitCycler<C>::OnLanguageChanged(int, int) {
    // Uses the shown index, not the confirmed one: with option 2 confirmed and option 3 on
    // display, a language change redraws option 3.
    ShowOption(_cylceOptionIndex);
}

template <Copy C>
void FPSLimitCycler<C>::CycleFPSLimit() {
    // With five options, index 3 goes to 4, and index 4 goes back to 0.
    _cylceOptionIndex =
        _cylceOptionIndex + 1 >= static_cast<int>(_FPSLimitOptions->size()) ? 0 : _cylceOptionIndex + 1;
    ShowOption(_cylceOptionIndex);
}

template <Copy C>
void FPSLimitCycler<C>::ApplyFPSLimit() {
    // Confirmed before the back button is clicked, so that handlers of the click, and a later
    // OnEnable, see the new option.
    _selectedOptionIndex = _cylceOptionIndex;
    if constexpr (C != Copy::Episode01) {
        if (engine::Button* back = BackButton.Get()) {
            back->onClick.Invoke();
        }
    }
}

template class FPSLimitCycler<Copy::Episode01>;
template class FPSLimitCycler<Copy::Episode02>;
template class FPSLimitCycler<Copy::Framework03>;
template class FPSLimitCycler<Copy::Episode04>;

}  // namespace display
