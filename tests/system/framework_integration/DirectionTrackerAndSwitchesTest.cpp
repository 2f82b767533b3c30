// Episode 3's direction-sequence tracker and its two scene switches.
#include <gtest/gtest.h>

#include <vector>

#include "engine/LogCapture.h"
#include "engine/ui/Image.h"
#include "framework_integration/ep03/TLMechanismTracker.h"
#include "framework_integration/ep03/VTLBedPatchScript.h"
#include "framework_integration/ep03/VTLRedBinaryChoiceScript.h"
#include "system/framework_integration/StudioCopyWorld.h"

namespace {

using Three = adventure::Ep<3>;
using Qv_Episode03::TLMechanismTracker;
using Direction = TLMechanismTracker::Direction;
using studio_test::MarkStep;

// These ids only have to agree between the scene variables and the tracker's fields; the
// constructor and Tracker() both take them from here.
constexpr int kIndexVar = 5;
constexpr int kCorrectVar = 6;

// Holds the scene variables and the two cutscenes that the trackers of a test share. Each cutscene
// contains one MarkStep, so solved->runs and reset->runs count how often the tracker started it.
class TrackerWorld : public studio_test::StudioCopyWorld<Three> {
public:
    TrackerWorld() {
        // These are the values of a fresh attempt: no entries yet, and nothing wrong so far. They
        // must be in place before a tracker wakes and reads them.
        locals->SetIntegerValue(kIndexVar, 0);
        locals->SetBooleanValue(kCorrectVar, true);
        solvedList = world.CreateWith<Qv_Episode03::FrameworkCutscene>("Solved");
        solved = Add<MarkStep<Three>>(*solvedList);
        resetList = world.CreateWith<Qv_Episode03::FrameworkCutscene>("Reset");
        reset = Add<MarkStep<Three>>(*resetList);
    }
    // Makes a new Dial on each call but reuses the same variables and cutscenes, so a second
    // tracker takes up whatever count the first one left behind.
    TLMechanismTracker* Tracker(std::vector<Direction> solution) {
        engine::GameObject* object = world.CreateObject("Dial");
        // The object stays inactive until the fields are set. Otherwise the tracker would wake
        // with an empty solution and without its variable ids.
        object->SetActive(false);
        auto* tracker = object->AddComponent<TLMechanismTracker>();
        tracker->SolutionFormula = std::move(solution);
        tracker->MechanismSolvedCutscene = solvedList;
        tracker->MechanismResetCutscene = resetList;
        tracker->_solutionIndexID = kIndexVar;
        tracker->_isSolutionCorrectID = kCorrectVar;
        object->SetActive(true);
        // One world step lets the tracker finish starting before the test submits entries.
        world.Step();
        return tracker;
    }
    // Submits the entries one by one through the same integer call for each, so a test can stop
    // partway and look at the state in between.
    void Enter(TLMechanismTracker* tracker, std::vector<Direction> entries) {
        for (Direction entry : entries) {
            tracker->SubmitDirection(static_cast<int>(entry));
        }
    }
    // Reads the scene variable and not the tracker's own member, so the tests check what would
    // outlive the object.
    int StoredIndex() { return locals->GetIntegerValue(kIndexVar); }
    bool StoredCorrect() { return locals->GetBooleanValue(kCorrectVar); }

    Qv_Episode03::FrameworkCutscene* solvedList = nullptr;
    Qv_Episode03::FrameworkCutscene* resetList = nullptr;
    MarkStep<Three>* solved = nullptr;
    MarkStep<Three>* reset = nullptr;
};

const std::vector<Direction> kNorthEastSouth{Direction::North, Direction::East, Direction::South};

TEST(MechanismTrackerTest, AWrongSequenceResetsOnlyAfterItsLastEntry) {
    TrackerWorld copy;
    auto* tracker = copy.Tracker(kNorthEastSouth);
    // West instead of North: the count still goes up to 1 and only the correct flag turns false.
    // East and South match their places, but a later match does not restore the flag, so the third
    // entry runs the reset and stores 0 and true.
    copy.Enter(tracker, {Direction::West});
    EXPECT_EQ(copy.StoredIndex(), 1);
    EXPECT_FALSE(copy.StoredCorrect()) << "a wrong entry does not end the attempt";
    copy.Enter(tracker, {Direction::East});
    EXPECT_EQ(copy.reset->runs, 0);
    copy.Enter(tracker, {Direction::South});
    EXPECT_EQ(copy.reset->runs, 1);
    EXPECT_EQ(copy.solved->runs, 0);
    EXPECT_EQ(copy.StoredIndex(), 0);
    EXPECT_TRUE(copy.StoredCorrect());
}

TEST(MechanismTrackerTest, TheRightSequenceSolvesItAndLaterEntriesAreIgnored) {
    TrackerWorld copy;
    auto* tracker = copy.Tracker(kNorthEastSouth);
    copy.Enter(tracker, kNorthEastSouth);
    EXPECT_EQ(copy.solved->runs, 1);
    // The count stays at 3, the size of the solution, and is not set back to 0. That full count is
    // what a solved mechanism looks like in the variables.
    EXPECT_EQ(copy.StoredIndex(), 3);
    EXPECT_TRUE(copy.StoredCorrect());
    copy.Enter(tracker, {Direction::West, Direction::North});
    EXPECT_EQ(copy.solved->runs, 1);
    EXPECT_EQ(copy.reset->runs, 0);
    EXPECT_EQ(copy.StoredIndex(), 3) << "a solved mechanism stays solved";
}

TEST(MechanismTrackerTest, AnAttemptSurvivesTheObjectThroughTheSceneVariables) {
    TrackerWorld copy;
    auto* first = copy.Tracker(kNorthEastSouth);
    copy.Enter(first, {Direction::North, Direction::East});
    // Two entries are stored by now. The object is destroyed and the world stepped, so the next
    // tracker can know about them only from the scene variables.
    engine::Object::Destroy(first->GetGameObject());
    copy.world.Step();
    auto* again = copy.Tracker(kNorthEastSouth);
    EXPECT_EQ(again->SolutionIndex(), 2);
    copy.Enter(again, {Direction::South});
    EXPECT_EQ(copy.solved->runs, 1) << "the next entry is compared with the third of the solution";
}

TEST(MechanismTrackerTest, TheVariableEntryChangesWhatIsExpectedNext) {
    TrackerWorld copy;
    auto* tracker = copy.Tracker({Direction::North, Direction::North, Direction::North, Direction::North});
    copy.Enter(tracker, {Direction::North, Direction::North});
    // The call changes the fourth entry, index 3, and nothing else. With two entries made, the
    // solution becomes North, North, North, West, and the next two entries complete it.
    tracker->SetVariableDirection(static_cast<int>(Direction::West));
    EXPECT_EQ(tracker->SolutionFormula[3], Direction::West);
    EXPECT_EQ(copy.StoredIndex(), 2) << "the attempt is neither reset nor saved";
    copy.Enter(tracker, {Direction::North, Direction::West});
    EXPECT_EQ(copy.solved->runs, 1);

    engine::LogCapture log;
    // The attempt solved above has left a count of 4 in the shared variable, which a one-entry
    // solution cannot hold, so this tracker starts over as well. The check below looks only for
    // the message about the missing fourth entry.
    auto* shortOne = copy.Tracker({Direction::East});
    shortOne->SetVariableDirection(static_cast<int>(Direction::West));
    EXPECT_EQ(shortOne->SolutionFormula, std::vector<Direction>{Direction::East});
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error,
                "TLMechanismTracker on Dial: the solution has 1 entries, so it has no fourth entry to set"));
}

TEST(MechanismTrackerTest, AStoredCountOutsideTheSolutionStartsOverWithAnError) {
    TrackerWorld copy;
    engine::LogCapture log;
    // The count is written before the tracker wakes, because it is read then. 7 exceeds the three
    // entries, whereas 3 itself would be valid and mean solved.
    copy.locals->SetIntegerValue(kIndexVar, 7);
    auto* tracker = copy.Tracker(kNorthEastSouth);
    EXPECT_EQ(tracker->SolutionIndex(), 0);
    EXPECT_TRUE(tracker->IsSolutionCorrect());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "TLMechanismTracker on Dial: the stored entry count 7 lies outside "
                        "the solution of 3 entries; the attempt starts over"));
    // A complete run afterwards shows that the tracker is usable after the error and counts from
    // the first entry.
    copy.Enter(tracker, kNorthEastSouth);
    EXPECT_EQ(copy.solved->runs, 1);
}

TEST(MechanismTrackerTest, WithoutCutscenesTheStateIsStillSaved) {
    TrackerWorld copy;
    auto* tracker = copy.Tracker({Direction::North});
    // With a single-entry solution the first wrong entry is also the last, so the reset path is
    // reached at once with no cutscene to start. The variables must still go back to 0 and true.
    tracker->MechanismResetCutscene.Reset();
    copy.Enter(tracker, {Direction::South});
    EXPECT_EQ(copy.StoredIndex(), 0);
    EXPECT_TRUE(copy.StoredCorrect());
}

TEST(SceneSwitchesTest, TheWalkToggleAlternatesItsListsAndTheOverlayFollowsItsButtons) {
    studio_test::StudioCopyWorld<Three> copy;
    auto* stop = copy.world.CreateWith<Qv_Episode03::FrameworkActionList>("Stop");
    auto* stopStep = copy.Add<MarkStep<Three>>(*stop);
    auto* resume = copy.world.CreateWith<Qv_Episode03::FrameworkActionList>("Resume");
    auto* resumeStep = copy.Add<MarkStep<Three>>(*resume);
    auto* red = copy.world.CreateWith<Qv_Episode03::VTLRedBinaryChoiceScript>("Red");
    red->StopWalkingAL = stop;
    red->ResumeWalkingAL = resume;
    // The toggle starts from walking: the first call stops, the second resumes and the third stops
    // again, which gives two stop runs and one resume run.
    red->ToggleWalk();
    red->ToggleWalk();
    red->ToggleWalk();
    EXPECT_EQ(stopStep->runs, 2);
    EXPECT_EQ(resumeStep->runs, 1);
    EXPECT_FALSE(red->IsWalking());
    // There is no character on the object yet, so this call must cope without one. The same call
    // is repeated below once a moving character has been added.
    red->StopWalking();
    auto* character = red->GetGameObject()->AddComponent<Qv_Episode03::FrameworkCharacter>();
    character->isMoving = true;
    red->StopWalking();
    EXPECT_FALSE(character->isMoving);

    auto* overlay = copy.world.CreateWith<engine::Image>("Overlay");
    auto* patch = copy.world.CreateWith<Qv_Episode03::VTLBedPatchScript>("Patch");
    // The overlay is not assigned yet, so this call must do without an image.
    patch->TurnOn();
    patch->overlayImg = overlay;
    patch->TurnOff();
    EXPECT_FALSE(overlay->IsEnabled());
    // A second TurnOff separates setting the state from toggling it, since a toggle would show the
    // overlay again.
    patch->TurnOff();
    EXPECT_FALSE(overlay->IsEnabled()) << "off stays off";
    patch->TurnOn();
    EXPECT_TRUE(overlay->IsEnabled());
}

}  // namespace
