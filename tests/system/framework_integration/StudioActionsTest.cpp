// The studio's small actions of the four copies: layers, activity, the immediate save, the checks, clip
// names, labels and achievements.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "achievements/ActionUnlockAchievement.h"
#include "achievements/CrossplatformAchievementManager.h"
#include "engine/LayerMask.h"
#include "engine/LogCapture.h"
#include "framework_integration/ep01/ActionChangeLayer.h"
#include "framework_integration/ep01/ActionCustomSave.h"
#include "framework_integration/ep01/ActionDoubleClickCheck.h"
#include "framework_integration/ep01/ActionHasSavesCheck.h"
#include "framework_integration/ep01/ActionObjectSetActive.h"
#include "framework_integration/ep01/ActionSaveVisibility.h"
#include "framework_integration/ep01/ActionSetCharAnimationName.h"
#include "framework_integration/ep01/ActionUpdateLabel.h"
#include "framework_integration/ep02/ActionCheckHotspotDoubleClick.h"
#include "framework_integration/ep02/CheckObjectRelativeToMarker.h"
#include "framework_integration/ep02/HotspotDoubleClickTracker.h"
#include "framework_integration/ep04/ActionSetActiveCustom.h"
#include "system/framework_integration/StudioCopyWorld.h"

namespace {

using One = adventure::Ep<1>;
using studio_test::MarkStep;
using studio_test::StudioCopyWorld;

// Whether the messages stand in the capture in this order (others may lie between them).
bool InOrder(const engine::LogCapture& log, const std::vector<std::string>& messages) {
    // Index of the message awaited next. It moves on by one for each exact match, so a message
    // listed twice must also be logged twice, and an empty list holds for any log. The bound is
    // tested before the index is used, since entries may follow the last match.
    std::size_t next = 0;
    for (const auto& entry : log.Entries()) {
        if (next < messages.size() && entry.message == messages[next]) {
            ++next;
        }
    }
    return next == messages.size();
}

TEST(ActionCustomSaveTest, ItSavesAtOnceWaitsItsPauseAndASkipSavesToo) {
    StudioCopyWorld<One> copy;
    engine::LogCapture log;
    auto* list = copy.world.CreateWith<Qv_Episode01::FrameworkActionList>("Saving");
    copy.Add<Qv_Episode01::ActionCustomSave>(*list);
    auto* next = copy.Add<MarkStep<One>>(*list);
    // Slot 0 is the autosave, the file this step writes.
    const auto autosave = Qv_Episode01::FrameworkSaveSystem::GetSavePath(0);
    list->Interact();
    EXPECT_TRUE(std::filesystem::is_regular_file(autosave));
    EXPECT_EQ(next->runs, 0);
    // Just past the default pause; the save itself was already on disk when Interact returned.
    copy.world.RunFor(0.15);
    EXPECT_EQ(next->runs, 1);
    // "Running" appears twice because the list runs the step again after its pause. The first pass
    // saves, the second takes the other branch and ends the step.
    EXPECT_TRUE(InOrder(log, {"In ActionCustomSave Running", "In ActionCustomSave SaveAutoSave",
                              "In ActionCustomSave Running", "In ActionCustomSave ELSE"}));

    // With the file gone, finding it again proves that Skip wrote a new one.
    std::filesystem::remove(autosave);
    list->Skip();
    EXPECT_TRUE(std::filesystem::is_regular_file(autosave)) << "skipping runs the step";

    auto* quick = copy.world.CreateWith<Qv_Episode01::FrameworkActionList>("Quick");
    copy.Add<Qv_Episode01::ActionCustomSave>(*quick)->defaultPauseTime = 0.0f;
    auto* after = copy.Add<MarkStep<One>>(*quick);
    // A capture of its own, because the first one already holds the ELSE message from the paused
    // run.
    engine::LogCapture quickLog;
    quick->Interact();
    EXPECT_EQ(after->runs, 1) << "without a pause it ends at once after saving";
    EXPECT_FALSE(quickLog.Contains("In ActionCustomSave ELSE"));
}

TEST(EpisodeOneStepsTest, SaveVisibilityAndTheChecksWaitOnceForTheirPause) {
    StudioCopyWorld<One> copy;
    auto* list = copy.world.CreateWith<Qv_Episode01::FrameworkActionList>("Checks");
    copy.Add<Qv_Episode01::ActionSaveVisibility>(*list);
    auto* check = copy.Add<Qv_Episode01::ActionDoubleClickCheck>(*list);
    // No double click has happened, so the check fails; with Continue as the fail result the list
    // still goes on to the mark.
    check->resultActionFail = Qv_Episode01::FrameworkActionEnd::ResultAction::Continue;
    auto* next = copy.Add<MarkStep<One>>(*list);
    list->Interact();
    // Two steps wait 0.1 s each, so the mark is due at 0.2 s: at 0.15 s the second is still
    // waiting, at 0.25 s both are done.
    copy.world.RunFor(0.15);
    EXPECT_EQ(next->runs, 0);
    copy.world.RunFor(0.1);
    EXPECT_EQ(next->runs, 1) << "0.1 s each";

    auto* interaction = Qv_Episode01::FrameworkServiceLocator::PlayerInteraction();
    const Qv_Episode01::FrameworkAction::Actions none;
    EXPECT_EQ(check->End(none).resultAction, Qv_Episode01::FrameworkActionEnd::ResultAction::Continue);
    check->resultActionFail = Qv_Episode01::FrameworkActionEnd::ResultAction::Stop;
    EXPECT_EQ(check->End(none).resultAction, Qv_Episode01::FrameworkActionEnd::ResultAction::Stop);
    // A performed double click gives Continue even though the fail result is still Stop, so that
    // field matters just for the failing case.
    interaction->doubleClickPerformed = true;
    EXPECT_EQ(check->End(none).resultAction, Qv_Episode01::FrameworkActionEnd::ResultAction::Continue);

    Qv_Episode01::ActionHasSavesCheck saves;
    auto* saveSystem = Qv_Episode01::FrameworkServiceLocator::SaveSystem();
    EXPECT_EQ(saves.End(none).resultAction, Qv_Episode01::FrameworkActionEnd::ResultAction::Stop);
    // The check reads the save system's gathered list and not the disk. Writing a save does not
    // change its answer until GatherSaveFiles has run.
    Qv_Episode01::FrameworkSaveSystem::SaveAutoSave();
    EXPECT_EQ(saves.End(none).resultAction, Qv_Episode01::FrameworkActionEnd::ResultAction::Stop)
        << "the save list as last gathered";
    saveSystem->GatherSaveFiles();
    EXPECT_EQ(saves.End(none).resultAction, Qv_Episode01::FrameworkActionEnd::ResultAction::Continue);
}

TEST(EpisodeOneStepsTest, LayerActivityAndClipNameFollowTheirFields) {
    StudioCopyWorld<One> copy;
    engine::LogCapture log;
    // The step takes its layer names from the settings manager: hotspotLayer when made visible,
    // deactivatedLayer when made invisible. "Default" is layer 0, which is what the visible case
    // expects.
    copy.references->settingsManager->hotspotLayer = "Default";
    copy.references->settingsManager->deactivatedLayer = "Ignore Raycast";
    auto* lamp = copy.world.CreateObject("Lamp");
    Qv_Episode01::ActionChangeLayer layer;
    layer.obToAffect = lamp;
    layer.visState = Qv_Episode01::ActionChangeLayer::VisState::Invisible;
    layer.Run();
    EXPECT_EQ(lamp->Layer(), engine::LayerMask::NameToLayer("Ignore Raycast"));
    layer.visState = Qv_Episode01::ActionChangeLayer::VisState::Visible;
    layer.Run();
    EXPECT_EQ(lamp->Layer(), 0);
    // The lamp is on layer 0 at this point. An undefined name is reported and the lamp stays
    // there, instead of being given an invalid layer number.
    copy.references->settingsManager->deactivatedLayer = "Nowhere";
    layer.visState = Qv_Episode01::ActionChangeLayer::VisState::Invisible;
    layer.Run();
    EXPECT_EQ(lamp->Layer(), 0) << "a layer the game does not define changes nothing";
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error, "Change Layer: \"Nowhere\" is not a layer; Lamp keeps its layer"));

    Qv_Episode01::ActionObjectSetActive active;
    active.obToAffect = lamp;
    active.visState = Qv_Episode01::ActionObjectSetActive::VisState::Invisible;
    active.Run();
    EXPECT_FALSE(lamp->ActiveSelf());
    // obToAffect is never set, so this covers the unset object: Run returns 0 and asks for no
    // wait.
    Qv_Episode04::ActionSetActiveCustom custom;
    EXPECT_EQ(custom.Run(), 0.0f) << "no object: nothing happens";

    auto* character = copy.world.CreateWith<Qv_Episode01::FrameworkCharacter>("Dadiz");
    Qv_Episode01::ActionSetCharAnimationName name;
    name.Character = character;
    name.ClipName = "dadiz_talk";
    // The type chooses which of the character's clip names is written; the idle name is checked
    // afterwards to show that it was left alone.
    name.AnimationType = Qv_Episode01::ActionSetCharAnimationName::AnimationClipType::Talk;
    name.Run();
    EXPECT_EQ(character->talkAnimSprite, "dadiz_talk");
    EXPECT_EQ(character->idleAnimSprite, "idle") << "only the chosen clip name changes";
}

// Two menus whose names differ just in case hold elements with the same title, so the menu name
// alone decides between the locale text and the literal text.
TEST(EpisodeOneStepsTest, TheRoomNameLabelTakesTheLocaleTextAndOtherLabelsTheTextItself) {
    StudioCopyWorld<One> copy;
    auto* room = copy.AddMenu("RoomName");
    auto name = std::make_unique<Qv_Episode01::FrameworkMenuLabel>();
    name->title = "Name";
    // The raw pointer is taken before the move. The menu then owns the label, but the object stays
    // where it is, so the pointer remains valid for the checks.
    auto* label = name.get();
    room->elements.push_back(std::move(name));
    auto* roomName = copy.AddMenu("roomname");
    auto other = std::make_unique<Qv_Episode01::FrameworkMenuLabel>();
    other->title = "Name";
    auto* otherLabel = other.get();
    roomName->elements.push_back(std::move(other));

    Qv_Episode01::ActionUpdateLabel update;
    update.MenuToChange = "RoomName";
    update.LabelToChange = "Name";
    update.NewLabel = "WORKSHOP";
    update.Run();
    EXPECT_EQ(label->label, "workshop") << "the locale's text for the key";
    update.MenuToChange = "roomname";
    update.Run();
    EXPECT_EQ(otherLabel->label, "WORKSHOP") << "a menu name differing in case shows the text literally";
    // The menu exists but has no such element, so Run finds nothing to change and returns 0.
    update.LabelToChange = "Missing";
    EXPECT_EQ(update.Run(), 0.0f) << "a missing element changes nothing";
}

TEST(AchievementStepsTest, TheStepsUnlockThroughTheManagerAndEpisodesThreeAndFourLogTheUnlock) {
    StudioCopyWorld<One> copy;
    engine::LogCapture log;
    ActionUnlockAchievementStep<adventure::Ep<3>, Qv_Episode03::AchievementAPIName> steam;
    steam.AchievementToUnlock = Qv_Episode03::AchievementAPIName::TheMechanist;
    steam.Run();
    // No manager exists yet. The failed lookup is reported first and the step still logs its
    // unlock after it, so the order of the two messages matters here.
    EXPECT_TRUE(InOrder(
        log, {"An instance of CrossplatformAchievementManager is needed in the scene, but there is none!",
              "Achievement unlocked: TheMechanist"}))
        << "without a manager the unlock is still logged";

    // From here on the unlock can reach a manager, whose message names the achievement by its enum
    // name.
    copy.world.CreateWith<CrossplatformAchievementManager>("Achievements");
    ActionUnlockAchievementStep<adventure::Ep<1>, VTL_Episode01::AchievementType> plain;
    plain.AchievementToUnlock = VTL_Episode01::AchievementType::Lamps;
    plain.Run();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Unlocking Achievement \"Lamps\""));
    EXPECT_EQ(plain.title, "Unlock Achievement");
    EXPECT_EQ(plain.category, 16);
    EXPECT_EQ(steam.title, "Unlock Steam Achievement");
    EXPECT_EQ(steam.category, 18);
}

// The tracker listens to the framework's double-click event and the check asks the tracker, so the
// test follows its life: absent, present, and destroyed again.
TEST(HotspotDoubleClickTest, TheTrackerAnswersTheCheckAndItsHandlerGoesWithIt) {
    using Two = adventure::Ep<2>;
    using Tracker = VTL_Episode02::HotspotDoubleClickTracker;
    StudioCopyWorld<Two> copy;
    engine::LogCapture log;
    Qv_Episode02::ActionCheckHotspotDoubleClick check;
    // Without a tracker the condition is simply false, and an error says which component is
    // needed.
    EXPECT_FALSE(check.CheckCondition());
    EXPECT_TRUE(log.Has(
        engine::LogLevel::Error,
        "An instance of VTL_Episode02.HotspotDoubleClickTracker is needed in the scene, but there is none!"));

    auto* tracker = copy.world.CreateWith<Tracker>("Tracker");
    auto* running = copy.world.CreateWith<Qv_Episode02::FrameworkHotspot>("Boat");
    running->doubleClickingHotspot = Qv_Episode02::FrameworkHotspot::DoubleClickingHotspot::MakesPlayerRun;
    auto* instant = copy.world.CreateWith<Qv_Episode02::FrameworkHotspot>("Door");
    instant->doubleClickingHotspot =
        Qv_Episode02::FrameworkHotspot::DoubleClickingHotspot::TriggersInteractionInstantly;
    auto* interaction = Qv_Episode02::FrameworkServiceLocator::PlayerInteraction();
    // Both hotspots raise the same event; their double-click kind decides the answer, and just the
    // instant kind makes the condition true.
    interaction->DoubleClickHotspot(*running);
    EXPECT_FALSE(check.CheckCondition()) << "another double-click kind";
    interaction->DoubleClickHotspot(*instant);
    EXPECT_TRUE(check.CheckCondition());
    EXPECT_EQ(Tracker::Instance(), tracker);

    engine::Object::Destroy(tracker->GetGameObject());
    // The step carries out the destruction. A handler left behind in the event would still refer
    // to the destroyed tracker, so the event must be empty afterwards.
    copy.world.Step();
    EXPECT_FALSE(Qv_Episode02::FrameworkEventManager::OnDoubleClickHotspot)
        << "the handler went with the tracker";
    // With no handler attached the double click must pass without effect, and the earlier true
    // answer must not linger.
    interaction->DoubleClickHotspot(*instant);
    EXPECT_FALSE(check.CheckCondition());
}

TEST(MarkerCheckTest, AboveAndLeftAreStrict) {
    using Two = adventure::Ep<2>;
    StudioCopyWorld<Two> copy;
    auto* marker = copy.world.CreateWith<Qv_Episode02::FrameworkMarker>("Marker");
    marker->GetGameObject()->SetPosition({1.0f, 2.0f, 0.0f});
    auto* crate = copy.world.CreateObject("Crate");
    Qv_Episode02::CheckObjectRelativeToMarker check;
    // Both references are still unset; the check must answer false instead of using them.
    EXPECT_FALSE(check.CheckCondition()) << "no object and no marker";
    check.targetObject = crate;
    check.ReferentMarker = marker;
    struct Case {
        ObjectLocationCustomEnum location;
        float x;
        float y;
        bool holds;
    };
    // The marker stands at (1, 2). Up compares y alone: 2.5 holds and the equal 2.0 does not. Left
    // compares x alone: 0.5 holds whatever y is, and the equal 1.0 does not. The last case uses a
    // value outside the two directions at a spot both above and left of the marker, so the false
    // can come only from the unknown value.
    for (const Case c : {Case{ObjectLocationCustomEnum::UpFromMarker, 0.0f, 2.5f, true},
                         Case{ObjectLocationCustomEnum::UpFromMarker, 0.0f, 2.0f, false},
                         Case{ObjectLocationCustomEnum::LeftFromMarker, 0.5f, 9.0f, true},
                         Case{ObjectLocationCustomEnum::LeftFromMarker, 1.0f, 0.0f, false},
                         Case{static_cast<ObjectLocationCustomEnum>(5), 0.0f, 9.0f, false}}) {
        check.ObjectLocation = c.location;
        crate->SetPosition({c.x, c.y, 0.0f});
        EXPECT_EQ(check.CheckCondition(), c.holds) << c.x << ", " << c.y;
    }
}

}  // namespace
