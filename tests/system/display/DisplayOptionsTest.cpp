/*
 * Checks the resolution and frame-rate rows of the options menus for several episodes. Row builds
 * a row with its label and back button, after which the cases cycle, apply or disturb it and read
 * the label, the selected index and the number of back clicks. Cycling only changes the step on
 * show, and applying confirms it. The target platform, the stored FPSLimit value and the current
 * language are shared by the rows, so a case sets what it needs before it builds one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTypes.h"
#include "core/ApplicationManager.h"
#include "display/ResolutionManager.h"
#include "display/VTLApplyButtonReferences.h"
#include "display/VTLFPSLimitManager.h"
#include "display/VTLFPSLimitSettingsCycler.h"
#include "display/ep04/ResolutionManager.h"
#include "engine/LogCapture.h"
#include "engine/Screen.h"
#include "engine/testing/TestWorld.h"
#include "localization/LocalizationRuntimeManager.h"
#include "save/SaveLoadUtility.h"

using engine::LogLevel;

namespace {

// The display rows of the options menus on the game's own texts; the display offers 1920 x 1080 at
// two refresh rates (engine::Screen::DefaultResolutions).
class DisplayOptionsTest : public ::testing::Test {
protected:
    DisplayOptionsTest() : world_(Options()) {}

    // Static, because it runs in the constructor's initializer list, before the world or another
    // member exists. The content folder gives the rows their real texts, which the cases compare
    // word for word.
    static engine::testing::TestWorld::Options Options() {
        engine::testing::TestWorld::Options options;
        options.contentFolder = std::string(VANTRELL_SOURCE_DIR) + "/content";
        return options;
    }

    void SetUp() override { RegisterGameTypes(); }

    // A row of type T on an inactive object, its label and back button set, then created.
    template <class T>
    T* Row(const char* name) {
        // Each call overwrites label_ and back_, so they refer to the latest row only. A case that
        // needs an earlier label keeps its own pointer. The object is inactive until the fields
        // are set, so the row finds them when it starts.
        engine::GameObject* object = world_.CreateObject(name);
        object->SetActive(false);
        engine::GameObject* labelRow = world_.CreateObject(std::string(name) + "Row", object);
        label_ = world_.CreateWith<engine::Text>("Label", labelRow);
        back_ = world_.CreateWith<engine::Button>("Back", object);
        // The rows built here share one counter, so a total of 1 after applying two rows means
        // that only one of them clicked.
        back_->onClick.AddListener([this] { ++backClicks_; });
        T* row = object->AddComponent<T>();
        // The label field has a different name in the two kinds of row, and the member that exists
        // is chosen at compile time. BackButton is assigned without such a test, so T must have
        // it.
        if constexpr (requires { row->FPSLimitClyceText; }) {
            row->FPSLimitClyceText = label_;
        }
        if constexpr (requires { row->ResolutionClyceText; }) {
            row->ResolutionClyceText = label_;
        }
        row->BackButton = back_;
        object->SetActive(true);
        return row;
    }

    engine::testing::TestWorld world_;
    engine::LogCapture log_;
    engine::Text* label_ = nullptr;
    engine::Button* back_ = nullptr;
    int backClicks_ = 0;
};

// 1920x1080 is offered at two refresh rates. Episode 4 lists it once, giving four entries, while
// the older row keeps both, giving five, and selects the later one at index 3.
TEST_F(DisplayOptionsTest, ResolutionListsWithARefreshRateRepeated) {
    ApplicationManager::Instance().SetCurrentTargetPlatform(TargetPlatform::Windows);
    auto* fourth = Row<VTL_Episode04::ResolutionManager>("Fourth");
    EXPECT_EQ(fourth->SupportedResolutions(),
              (std::vector<std::string>{"1024x768", "1280x720", "1920x1080", "2560x1080"}));
    EXPECT_EQ(label_->text, "1920x1080");
    // Kept because the next Row call points label_ at the older row's label.
    engine::Text* fourthLabel = label_;
    auto* older = Row<VTL_Episode02::ResolutionManager>("Older");
    EXPECT_EQ(older->SupportedResolutions(),
              (std::vector<std::string>{"1024x768", "1280x720", "1920x1080", "1920x1080", "2560x1080"}));
    EXPECT_EQ(older->SelectedResolutionIndex(), 3) << "the last equal entry";

    // Stepping past the last entry shows the first again.
    fourth->CycleResolution();
    EXPECT_EQ(fourthLabel->text, "2560x1080");
    fourth->CycleResolution();
    EXPECT_EQ(fourthLabel->text, "1024x768");
    // From index 3 one step reaches 2560x1080 and the next wraps to 1024x768. Had the first equal
    // entry been selected, this step would show 1920x1080 again.
    older->CycleResolution();
    EXPECT_EQ(label_->text, "2560x1080");
    older->CycleResolution();
    EXPECT_EQ(label_->text, "1024x768");

    // Applying changes no setting of the screen; the older row clicks its back button.
    older->ApplyResolutionChanges();
    fourth->ApplyResolutionChanges();
    EXPECT_EQ(backClicks_, 1);
    EXPECT_EQ(engine::Screen::Width(), 1920);
    EXPECT_EQ(engine::Screen::Height(), 1080);
}

TEST_F(DisplayOptionsTest, AScreenSizeOutsideTheListShowsTheFirstEntry) {
    ApplicationManager::Instance().SetCurrentTargetPlatform(TargetPlatform::Windows);
    // 800x600 is not among the offered sizes, so the lookup fails and both kinds of row must fall
    // back to index 0, not to an invalid index.
    engine::Screen::SetResolution(800, 600, false);
    Row<VTL_Episode04::ResolutionManager>("Fourth");
    EXPECT_EQ(label_->text, "1024x768");
    auto* older = Row<VTL_Episode01::ResolutionManager>("Older");
    EXPECT_EQ(older->SelectedResolutionIndex(), 0);
}

// No platform is set at first, and the rows start out hidden. Hiding does two things: it switches
// off the label's parent object and sets the label's alpha to 0. Both have to be undone when the
// platform changes.
TEST_F(DisplayOptionsTest, EpisodeFoursRowsHideOnAndroidAndFollowThePlatform) {
    auto* fourth = Row<VTL_Episode04::ResolutionManager>("Fourth");
    EXPECT_TRUE(fourth->SupportedResolutions().empty());
    auto* rate = Row<VTL_Episode04::VTLFPSLimitSettingsCycler>("Rate");
    EXPECT_FALSE(label_->GetGameObject()->Parent()->ActiveSelf());
    EXPECT_FLOAT_EQ(label_->color.a, 0.0f);
    // The existing rows react within this call: the list is filled and the label shown again
    // without a frame or a new activation.
    ApplicationManager::Instance().SetCurrentTargetPlatform(TargetPlatform::Windows);
    EXPECT_EQ(fourth->SupportedResolutions().size(), 4u) << "a fresh list";
    EXPECT_TRUE(label_->GetGameObject()->Parent()->ActiveSelf());
    EXPECT_FLOAT_EQ(label_->color.a, 1.0f);
    EXPECT_EQ(rate->SelectedOptionIndex(), 0);
}

TEST_F(DisplayOptionsTest, FrameRateDefaultsPerEpisode) {
    ApplicationManager::Instance().SetCurrentTargetPlatform(TargetPlatform::Windows);
    Row<VTL_Episode01::VTLFPSLimitCycler>("First");
    EXPECT_EQ(label_->text, "60 FPS");
    Row<VTL_Episode02::VTLFPSLimitSettingsCycler>("Second");
    EXPECT_EQ(label_->text, "60 FPS");
    Row<Qv_Episode03::VTLFPSLimitSettingsCycler>("Third");
    EXPECT_EQ(label_->text, "60 FPS");
    Row<VTL_Episode04::VTLFPSLimitSettingsCycler>("Fourth");
    EXPECT_EQ(label_->text, "No limit");
    // Comparing addresses, not contents: repeated calls must return the same list object, not
    // build a new one each time.
    EXPECT_EQ(&VTL_Episode02::VTLFPSLimitManager::GetFPSLimitOptions(),
              &VTL_Episode02::VTLFPSLimitManager::GetFPSLimitOptions());
    // These are keys for the texts, and the number in them is a position in the list. Position 0
    // is shown as "No limit" and position 3 as "vSync 1".
    EXPECT_EQ(VTL_Episode04::VTLFPSLimitManager::GetFPSLimitOptions(),
              (std::vector<std::string>{"vsync0", "vsync1", "vsync2", "vsync3", "vsync4"}));
    EXPECT_FALSE(SaveLoadUtility::HasKey("FPSLimit")) << "nothing stores the option";
}

TEST_F(DisplayOptionsTest, AStoredOptionOutsideTheListFallsBackToTheDefault) {
    ApplicationManager::Instance().SetCurrentTargetPlatform(TargetPlatform::Windows);
    // Both lists have five options, so 4 is the last valid index. The values try one just past the
    // end, one further out and one below zero.
    for (int stored : {7, 5, -1}) {
        SCOPED_TRACE(stored);
        SaveLoadUtility::SetInt("FPSLimit", stored);
        auto* second = Row<VTL_Episode02::VTLFPSLimitSettingsCycler>("Second");
        EXPECT_EQ(second->SelectedOptionIndex(), 2);
        EXPECT_EQ(label_->text, "60 FPS");
        auto* fourth = Row<VTL_Episode04::VTLFPSLimitSettingsCycler>("Fourth");
        // This also shows that the older row does not write its fallback of 2 to the store. Index
        // 2 is valid here, so episode 4 would have taken it over its own default of 0.
        EXPECT_EQ(fourth->SelectedOptionIndex(), 0) << "instead of indexing past the list";
        EXPECT_EQ(label_->text, "No limit");
    }
    // One message for each of the three stored values. They come from the episode 2 row alone, as
    // episode 4 falls back without this message.
    EXPECT_EQ(log_.Count(LogLevel::Info, "Saved FPSLimit value, not index, reseting to [2] => 60FPS"), 3u);
    SaveLoadUtility::SetInt("FPSLimit", 3);
    Row<VTL_Episode04::VTLFPSLimitSettingsCycler>("Stored");
    EXPECT_EQ(label_->text, "vSync 1");
}

TEST_F(DisplayOptionsTest, ALanguageChangeShowsTheStepBeforeItIsConfirmed) {
    auto* row = Row<VTL_Episode02::VTLFPSLimitSettingsCycler>("Second");
    // Three steps from index 2 pass 3 and 4 and wrap to 0. None of them is confirmed, so the row
    // now holds a shown step that differs from its selected option.
    row->CycleFPSLimit();
    row->CycleFPSLimit();
    row->CycleFPSLimit();
    EXPECT_EQ(label_->text, "No limit") << "past the last option, the first";
    // The language change makes the row write its label again, and it must use the shown step.
    // Using the selected option would jump back to 60 FPS under the player's hands.
    LocalizationRuntimeManager::Instance().OnLanguageChanged.Invoke(0, 1);
    EXPECT_EQ(label_->text, "No limit");
    // Closing and reopening the row without applying throws the unconfirmed steps away, so the
    // next step starts from index 2 and applying it selects 3.
    row->GetGameObject()->SetActive(false);
    row->GetGameObject()->SetActive(true);
    EXPECT_EQ(label_->text, "60 FPS") << "the confirmed option";
    row->CycleFPSLimit();
    row->ApplyFPSLimit();
    EXPECT_EQ(row->SelectedOptionIndex(), 3);
    EXPECT_EQ(backClicks_, 1);
    // Enabling the row again tries to add a listener that is still registered. The event refuses
    // the second copy, so a language change updates the label once.
    EXPECT_TRUE(log_.Contains("Prevented adding duplicate listener.")) << "enabled twice, subscribed once";
}

TEST_F(DisplayOptionsTest, ApplyButtonsConfirmTheirRows) {
    // Episode 1 clicks nothing; episodes 2 and 3 click the frame-rate row's back button once.
    auto* first = Row<VTL_Episode01::VTLFPSLimitCycler>("First");
    first->CycleFPSLimit();
    first->ApplyFPSLimit();
    EXPECT_EQ(first->SelectedOptionIndex(), 3);
    EXPECT_EQ(backClicks_, 0);

    engine::GameObject* panel = world_.CreateObject("Panel");
    // The panel stays inactive until its components and the back button are in place, so the apply
    // button can find both rows beside it when it starts.
    panel->SetActive(false);
    panel->AddComponent<VTL_Episode04::ResolutionManager>();
    auto* rate = panel->AddComponent<VTL_Episode02::VTLFPSLimitSettingsCycler>();
    auto* apply = panel->AddComponent<VTL_Episode02::VTLApplyButtonReferences>();
    int clicks = 0;
    auto* back = world_.CreateWith<engine::Button>("Back", panel);
    back->onClick.AddListener([&clicks] { ++clicks; });
    // Only the frame-rate row gets a button. The resolution row has none, and neither row has a
    // label, so cycling and applying have to work with these fields unset.
    rate->BackButton = back;
    panel->SetActive(true);
    rate->CycleFPSLimit();
    apply->Apply();
    // The apply button reaches the row's own confirmation: one step from the default index 2
    // becomes the selected 3, and the single click comes from that row.
    EXPECT_EQ(rate->SelectedOptionIndex(), 3);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
