/*
 * Registers the types of the developer tools with the engine under fixed string names.
 * RegisterDevtoolsTypes is the way in; it runs four group functions, which tie each name to its
 * C++ type and chain the names of fields and operations onto it. The compiler checks the member
 * pointers but not the strings beside them, so a renamed member needs its string looked at by
 * hand. A type in a namespace carries that namespace in its registered name, joined by a dot.
 */
#include "devtools/DevtoolsTypes.h"

#include "devtools/CustomResolutionTogglerForTesting.h"
#include "devtools/DevOpsLoadAnyScene.h"
#include "devtools/DevOpsSceneRuntimeButtonData.h"
#include "devtools/DeveloperOptionGameSaveButton.h"
#include "devtools/DeveloperOptionPasswordLockTracker.h"
#include "devtools/DeveloperOptionPasswordSetting.h"
#include "devtools/DeveloperOptionSaveDataManager.h"
#include "devtools/DeveloperOptionSaveRuntimeManager.h"
#include "devtools/DeveloperOptionsManager.h"
#include "devtools/DeveloperOptionsToggleUI.h"
#include "devtools/RuntimeProfilingManager.h"
#include "devtools/TestChangeScene.h"
#include "devtools/TestDebugCursor.h"
#include "devtools/TestTimedEnable.h"
#include "devtools/ep01/AnimatorStateBehaviourTest.h"
#include "devtools/ep01/AnimatorTest.h"
#include "devtools/ep01/DestroyLog.h"
#include "devtools/ep01/FPSCounter.h"
#include "devtools/ep01/FPSDisplay.h"
#include "devtools/ep01/FPSUIDisplay.h"
#include "devtools/ep01/MessagingTest.h"
#include "devtools/ep01/TimeKeeper.h"
#include "devtools/ep01/TimeScaleKeyboard.h"
#include "devtools/ep02/CustomLoad.h"
#include "devtools/ep02/FPSDisplay.h"
#include "devtools/ep02/LoadingTimeDisplayManager.h"
#include "devtools/ep02/SceneDurationTracker.h"
#include "devtools/ep02/TestingCanvasManager.h"
#include "devtools/ep03/PauseActionOnHotspot.h"
#include "devtools/ep04/FPSDisplay.h"
#include "devtools/ep04/PauseActionOnHotspot.h"
#include "devtools/ep04/TimescaleDisplay.h"
#include "engine/StateMachineBehaviourTable.h"
#include "engine/TypeBuilder.h"

namespace {

// The using declaration and the aliases end with this function, which is why each group function
// declares its own.
void RegisterTestModeTypes() {
    using engine::TypeRegistry;
    using Manager = DeveloperOptionsManager;
    // IsTestModeActive is a field like the others, so a scene that sets it starts in test mode
    // without a code, because Update looks at that flag alone. The code indices, the frame buffer
    // and the target time scale are private running state and are not listed; they begin at their
    // initialisers.
    TypeRegistry::Component<Manager>("DeveloperOptionsManager")
        .Field("IsTestModeActive", &Manager::IsTestModeActive)
        .Field("CheatCode", &Manager::CheatCode)
        .Field("ToggleKey", &Manager::ToggleKey)
        .Field("ControllerCheatCode", &Manager::ControllerCheatCode)
        .Field("OptionsCanvas", &Manager::OptionsCanvas)
        .Field("SuperTimeScale", &Manager::SuperTimeScale)
        .Field("NormalSpeedKeys", &Manager::NormalSpeedKeys)
        .Field("PauseKeys", &Manager::PauseKeys)
        .Field("SuperSpeedKeys", &Manager::SuperSpeedKeys)
        .Field("GlobalVariableID", &Manager::GlobalVariableID)
        .Field("FrameRange", &Manager::FrameRange)
        .Field("FPSText", &Manager::FPSText)
        .Field("VersionCanvas", &Manager::VersionCanvas)
        .Field("ToggleVersionCanvasKey", &Manager::ToggleVersionCanvasKey)
        .Field("UseMobileDevOps", &Manager::UseMobileDevOps)
        .Field("MobileDevOpsParent", &Manager::MobileDevOpsParent)
        .Operation("SetNormalSpeed", &Manager::SetNormalSpeed)
        .Operation("SetPause", &Manager::SetPause)
        .Operation("SetSuperSpeed", &Manager::SetSuperSpeed)
        .Operation("ToggleDialogueSkipping", &Manager::ToggleDialogueSkipping)
        .Operation("ShowDeveloperOptionSaveManager", &Manager::ShowDeveloperOptionSaveManager);
    using ToggleUI = DeveloperOptionsToggleUI;
    // With IsUIOn set to false by a scene, the first caching of cameras ends in ToggleOff, so the
    // layers start hidden without a press of P. LastCachedSceneName and LastCachedCamerasWithUI
    // are public but not listed, since CacheCameras fills them at run time.
    TypeRegistry::Component<ToggleUI>("DeveloperOptionsToggleUI")
        .Field("LayersToToggle", &ToggleUI::LayersToToggle)
        .Field("IsUIOn", &ToggleUI::IsUIOn)
        .Operation("ToggleUI", &ToggleUI::ToggleUI)
        .Operation("ToggleOn", &ToggleUI::ToggleOn)
        .Operation("ToggleOff", &ToggleUI::ToggleOff)
        .Operation("CacheCameras", &ToggleUI::CacheCameras);
    // Button and Text are members of this type here, not the engine classes of the same names.
    TypeRegistry::Component<DevOpsSceneRuntimeButtonData>("DevOpsSceneRuntimeButtonData")
        .Field("Button", &DevOpsSceneRuntimeButtonData::Button)
        .Field("Text", &DevOpsSceneRuntimeButtonData::Text)
        .Operation("OnClick", &DevOpsSceneRuntimeButtonData::OnClick);
    // OnBeforeSceneLoad reads like a handler but is registered as a field; the operations are
    // Initialize and LoadScene.
    TypeRegistry::Component<DevOpsLoadAnyScene>("DevOpsLoadAnyScene")
        .Field("SceneNames", &DevOpsLoadAnyScene::SceneNames)
        .Field("ButtonTemplate", &DevOpsLoadAnyScene::ButtonTemplate)
        .Field("ButtonRoot", &DevOpsLoadAnyScene::ButtonRoot)
        .Field("ScrollRect", &DevOpsLoadAnyScene::ScrollRect)
        .Field("OnBeforeSceneLoad", &DevOpsLoadAnyScene::OnBeforeSceneLoad)
        .Operation("Initialize", &DevOpsLoadAnyScene::Initialize)
        .Operation("LoadScene", &DevOpsLoadAnyScene::LoadScene);
}

void RegisterSaveLoaderTypes() {
    using engine::TypeRegistry;
    // These two classes register themselves through their own static functions, so a change to
    // what they expose belongs there and not in this list.
    DeveloperOptionSaveDataManager::RegisterType();
    DeveloperOptionPasswordSetting::RegisterTypes();
    // Unlock is the one name exposed here. The loader refers to this component through LockTracker
    // and has an IsUnlocked flag of its own.
    TypeRegistry::Component<DeveloperOptionPasswordLockTracker>("DeveloperOptionPasswordLockTracker")
        .Operation("Unlock", &DeveloperOptionPasswordLockTracker::Unlock);
    // SaveContent and EpisodeNumber correspond to the two parameters of the loader's
    // OnButtonClickedSave, the text of a save and the episode it belongs to.
    TypeRegistry::Component<DeveloperOptionGameSaveButton>("DeveloperOptionGameSaveButton")
        .Field("UIButton", &DeveloperOptionGameSaveButton::UIButton)
        .Field("UIText", &DeveloperOptionGameSaveButton::UIText)
        .Field("SaveContent", &DeveloperOptionGameSaveButton::SaveContent)
        .Field("EpisodeNumber", &DeveloperOptionGameSaveButton::EpisodeNumber)
        .Operation("OnButtonClicked", &DeveloperOptionGameSaveButton::OnButtonClicked);
    using Loader = DeveloperOptionSaveRuntimeManager;
    // The listed fields are the launcher's scene name and the references to the interface parts.
    // What the loader works out while running, such as CurrentEpisodeID, FinalSaveDirectoryPath
    // and SaveButtonList, is public but left out. OnButtonClickedSave is not an operation either:
    // it needs a save text and an episode number from its caller.
    TypeRegistry::Component<Loader>("DeveloperOptionSaveRuntimeManager")
        .Field("LauncherSceneName", &Loader::LauncherSceneName)
        .Field("MyCanvas", &Loader::MyCanvas)
        .Field("SaveButtonRootTransform", &Loader::SaveButtonRootTransform)
        .Field("SaveButtonTemplate", &Loader::SaveButtonTemplate)
        .Field("ToggleKeyText", &Loader::ToggleKeyText)
        .Field("SaveFileSourcePathText", &Loader::SaveFileSourcePathText)
        .Field("CloseButton", &Loader::CloseButton)
        .Field("NotSetupUIObject", &Loader::NotSetupUIObject)
        .Field("RefreshEpisodeAndSavesButton", &Loader::RefreshEpisodeAndSavesButton)
        .Field("LockTracker", &Loader::LockTracker)
        .Operation("Show", &Loader::Show)
        .Operation("TrySetupEpisodeID", &Loader::TrySetupEpisodeID);
}

void RegisterTimingTypes() {
    using engine::TypeRegistry;
    using Canvas = VTL_Episode02::TestingCanvasManager;
    // The alias Canvas means the testing canvas manager in this function, not engine::Canvas. Its
    // key fields are spelled in the singular, NormalSpeedKey against the NormalSpeedKeys of
    // DeveloperOptionsManager, so the strings of the two types can't be swapped.
    TypeRegistry::Component<Canvas>("VTL_Episode02.TestingCanvasManager")
        .Field("ToggleKey", &Canvas::ToggleKey)
        .Field("SuperTimeScale", &Canvas::SuperTimeScale)
        .Field("NormalSpeedKey", &Canvas::NormalSpeedKey)
        .Field("PauseKey", &Canvas::PauseKey)
        .Field("SuperSpeedKey", &Canvas::SuperSpeedKey)
        .Field("GlobalVariableID", &Canvas::GlobalVariableID)
        .Operation("SetNormalSpeed", &Canvas::SetNormalSpeed)
        .Operation("SetPause", &Canvas::SetPause)
        .Operation("SetSuperSpeed", &Canvas::SetSuperSpeed)
        .Operation("ToggleDialogueSkipping", &Canvas::ToggleDialogueSkipping);
    using Keyboard = VTL_Episode01::TimeScaleKeyboard;
    // A nested type takes the name of its enclosing class as well, which gives this one three
    // parts. It goes through Struct, while the keyboard that encloses it goes through Component.
    TypeRegistry::Struct<Keyboard::TimeScaleKeyCombo>("VTL_Episode01.TimeScaleKeyboard.TimeScaleKeyCombo")
        .Field("TimeScale", &Keyboard::TimeScaleKeyCombo::TimeScale)
        .Field("KeyCode", &Keyboard::TimeScaleKeyCombo::KeyCode);
    TypeRegistry::Component<Keyboard>("VTL_Episode01.TimeScaleKeyboard")
        .Field("DoRequireKeysDown", &Keyboard::DoRequireKeysDown)
        .Field("RequiredKeysDown", &Keyboard::RequiredKeysDown)
        .Field("TimeScaleKeyComboList", &Keyboard::TimeScaleKeyComboList)
        .Field("PreventSettingTimeScaleFromZero", &Keyboard::PreventSettingTimeScaleFromZero);
    // Three classes share the name FPSDisplay, and only the episode prefix keeps their registered
    // names apart. They list no fields or operations, so the name is all that is registered for
    // them here.
    TypeRegistry::Component<VTL_Episode01::FPSDisplay>("VTL_Episode01.FPSDisplay");
    TypeRegistry::Component<VTL_Episode02::FPSDisplay>("VTL_Episode02.FPSDisplay");
    TypeRegistry::Component<VTL_Episode04::FPSDisplay>("VTL_Episode04.FPSDisplay");
    TypeRegistry::Component<VTL_Episode04::TimescaleDisplay>("VTL_Episode04.TimescaleDisplay");
    TypeRegistry::Component<VTL_Episode01::FPSCounter>("VTL_Episode01.FPSCounter")
        .Field("UpdateInterval", &VTL_Episode01::FPSCounter::UpdateInterval);
    using Threshold = VTL_Episode01::FPSDisplayThreshold;
    // In Threshold::Threshold the first word is the alias for FPSDisplayThreshold and the second
    // is its member, so renaming the alias must leave the string "Threshold" as it is.
    TypeRegistry::Struct<Threshold>("VTL_Episode01.FPSDisplayThreshold")
        .Field("Threshold", &Threshold::Threshold)
        .Field("Color", &Threshold::Color);
    using FPSText = VTL_Episode01::FPSUIDisplay;
    // FPSText is an alias for FPSUIDisplay here and has nothing to do with the FPSText field of
    // DeveloperOptionsManager.
    TypeRegistry::Component<FPSText>("VTL_Episode01.FPSUIDisplay")
        .Field("Counter", &FPSText::Counter)
        .Field("UIText", &FPSText::UIText)
        .Field("Suffix", &FPSText::Suffix)
        .Field("Thresholds", &FPSText::Thresholds);
    using Statistics = VTL_Episode02::LoadingTimeDisplayManager;
    // The alias differs from the class name, but the registered string keeps the class name;
    // aliases can change freely, registered names can't without whatever refers to them.
    TypeRegistry::Component<Statistics>("VTL_Episode02.LoadingTimeDisplayManager")
        .Field("CurrentTime", &Statistics::CurrentTime)
        .Field("MaxTime", &Statistics::MaxTime)
        .Field("AvgTime", &Statistics::AvgTime)
        .Field("MinTime", &Statistics::MinTime)
        .Operation("AddTime", &Statistics::AddTime)
        .Operation("UpdateGUI", &Statistics::UpdateGUI);
    TypeRegistry::Component<VTL_Episode02::SceneDurationTracker>("VTL_Episode02.SceneDurationTracker");
    using Profiling = VTL_123::RuntimeProfilingManager;
    // The prefix is the namespace VTL_123, not one of the episode namespaces used by the types
    // above.
    TypeRegistry::Component<Profiling>("VTL_123.RuntimeProfilingManager")
        .Operation("LogMemoryValues", &Profiling::LogMemoryValues)
        .Operation("SetTotalAllocatedMemoryMBToText", &Profiling::SetTotalAllocatedMemoryMBToText);
}

void RegisterScaffoldingTypes() {
    using engine::TypeRegistry;
    using Walker = VTL_Episode01::AnimatorTest;
    // Walker and the aliases below only shorten the member pointers; the registered name still
    // follows the class.
    TypeRegistry::Component<Walker>("VTL_Episode01.AnimatorTest")
        .Field("MyAnimator", &Walker::MyAnimator)
        .Field("MyRigidbody", &Walker::MyRigidbody)
        .Field("Speed", &Walker::Speed)
        .Field("IdleStateNames", &Walker::IdleStateNames);
    using IdlePicker = VTL_Episode01::AnimatorStateBehaviourTest;
    // This type goes into the state machine behaviour table instead of the TypeRegistry used for
    // the components around it, though its fields are chained in the same way.
    engine::StateMachineBehaviourTable::Register<IdlePicker>("VTL_Episode01.AnimatorStateBehaviourTest")
        .Field("IdleIndexInt", &IdlePicker::IdleIndexInt)
        .Field("MinIndex", &IdlePicker::MinIndex)
        .Field("MaxIndex", &IdlePicker::MaxIndex);
    using Toggler = CustomResolutionTogglerForTesting;
    TypeRegistry::Component<Toggler>("CustomResolutionTogglerForTesting")
        .Field("TestResolutionList", &Toggler::TestResolutionList)
        .Operation("NextTestResolution", &Toggler::NextTestResolution);
    TypeRegistry::Component<VTL_Episode01::DestroyLog>("VTL_Episode01.DestroyLog");
    TypeRegistry::Component<VTL_Episode01::MessagingTest>("VTL_Episode01.MessagingTest")
        .Field("MessageReceiver", &VTL_Episode01::MessagingTest::MessageReceiver)
        .Operation("TestMethod", &VTL_Episode01::MessagingTest::TestMethod);
    // The field strings copy the members' spelling, including the lower-case first letter; the
    // same holds for hotspot and btn below.
    TypeRegistry::Component<VTL_Episode01::TimeKeeper>("VTL_Episode01.TimeKeeper")
        .Field("listLimit", &VTL_Episode01::TimeKeeper::listLimit)
        .Field("timeLimitInSeconds", &VTL_Episode01::TimeKeeper::timeLimitInSeconds);
    TypeRegistry::Component<VTL_Episode02::CustomLoad>("VTL_Episode02.CustomLoad")
        .Field("IsCustomInputEnabled", &VTL_Episode02::CustomLoad::IsCustomInputEnabled);
    // Two classes named PauseActionOnHotspot expose the same two fields. They differ in namespace,
    // and the prefixes are not formed alike: VTL_Episode04 here, Qv_Episode03 for the next one.
    TypeRegistry::Component<VTL_Episode04::PauseActionOnHotspot>("VTL_Episode04.PauseActionOnHotspot")
        .Field("hotspot", &VTL_Episode04::PauseActionOnHotspot::hotspot)
        .Field("btn", &VTL_Episode04::PauseActionOnHotspot::btn);
    TypeRegistry::Component<Qv_Episode03::PauseActionOnHotspot>("Qv_Episode03.PauseActionOnHotspot")
        .Field("hotspot", &Qv_Episode03::PauseActionOnHotspot::hotspot)
        .Field("btn", &Qv_Episode03::PauseActionOnHotspot::btn);
    // This type and the two after it stand outside any namespace, so their registered names have
    // no prefix.
    TypeRegistry::Component<TestChangeScene>("TestChangeScene")
        .Field("SceneName", &TestChangeScene::SceneName)
        .Operation("ChangeScene", &TestChangeScene::ChangeScene);
    TypeRegistry::Component<TestDebugCursor>("TestDebugCursor")
        .Field("TextCursorState", &TestDebugCursor::TextCursorState);
    TypeRegistry::Component<TestTimedEnable>("TestTimedEnable")
        .Field("ObjectToEnable", &TestTimedEnable::ObjectToEnable)
        .Field("TimeBeforeEnable", &TestTimedEnable::TimeBeforeEnable);
}

}  // namespace

// Calling this again is harmless to the tables: the static flag outlives the call, and later calls
// return before any group runs.
void RegisterDevtoolsTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the groups run, so a call that came back here during registration would return at
    // once instead of registering everything twice.
    registered = true;
    RegisterTestModeTypes();
    RegisterSaveLoaderTypes();
    RegisterTimingTypes();
    RegisterScaffoldingTypes();
}
