/*
 * Checks a vault puzzle with eight locks in a circle, where a key press moves the current
 * position, toggles the lock it lands on and stores the result. Most tests open the scene through
 * one fixture and press keys on the manager, then compare the component fields, the stored
 * variables and what the scene shows. Delays are checked by running the simulated world to just
 * before and just after them. The last two tests build small worlds of their own, one for a single
 * sliding lock and one for a manager without its scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DemoSceneFixture.h"
#include "engine/LogCapture.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "episodes/puzzles/ep03/VTLVaultLockManager.h"
#include "episodes/puzzles/ep03/VTLVaultLockToggler.h"

namespace {

using Qv_Episode03::VTLVaultLockManager;
using Qv_Episode03::VTLVaultLockToggler;

// The four keys as plain functions, so that the tables below call them without member pointers.
using Press = void (*)(VTLVaultLockManager&);
// The expected moves around the circle are Earth +3, Water -1, Air +1 and Fire -3, wrapping
// between 8 and 1. From position 2, Fire gives 2 - 3 = -1, which wraps to 7. A lambda without
// captures converts to a plain function pointer, so these can be constexpr values of type Press.
constexpr Press kEarth = [](VTLVaultLockManager& m) { m.ToggleEarthKey(); };
constexpr Press kWater = [](VTLVaultLockManager& m) { m.ToggleWaterKey(); };
constexpr Press kAir = [](VTLVaultLockManager& m) { m.ToggleAirKey(); };
constexpr Press kFire = [](VTLVaultLockManager& m) { m.ToggleFireKey(); };

// The tests rely on a fixed layout of stored variables: booleans 1 to 4 mark used keys, booleans 5
// to 12 hold locks 1 to 8, and integer 13 holds the position. Lock p is therefore at id 5 + p - 1,
// so lock 4 is at id 8.
class VaultLockTest : public episodes_test::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        Open("vtl_ep03_scenes", "[Ep03] Vault");
        // A fatal failure inside a called function ends only that function, so SetUp has to stop
        // by itself before it looks up objects of a scene that did not open.
        if (HasFatalFailure()) {
            return;
        }
        manager = Get<VTLVaultLockManager>("Vault/Manager");
        variables = Qv_Episode03::FrameworkServiceLocator::LocalVariables();
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(variables, nullptr);
        // The tests count on the state this leaves when nothing is stored: position 1, every lock
        // closed and all four keys ready.
        manager->LoadVaultPuzzle();
    }

    VTLVaultLockToggler* Lock(int position) const {
        return Get<VTLVaultLockToggler>("Vault/Locks/Lock" + std::to_string(position));
    }
    // The open locks by position, as "1 4 8".
    std::string OpenLocks() const {
        std::string open;
        for (int p = 1; p <= 8; ++p) {
            if (Lock(p)->IsOpen) {
                open += (open.empty() ? "" : " ") + std::to_string(p);
            }
        }
        return open;
    }
    // Reads the renderers and not the manager's index, so a marker that was not updated shows up
    // as a difference. One marker is expected during play and all eight once the vault is open.
    std::string ShownMarkers() const {
        std::string shown;
        for (int p = 1; p <= 8; ++p) {
            if (Get<engine::SpriteRenderer>("Vault/Markers/Marker" + std::to_string(p))->IsEnabled()) {
                shown += (shown.empty() ? "" : " ") + std::to_string(p);
            }
        }
        return shown;
    }
    // 0 means the key is shown as used and 1 as available. This is separate from the blocker
    // flags: after the unlock a key is visible again but still blocked.
    float KeyAlpha(const std::string& key) const {
        return Get<engine::SpriteRenderer>("Vault/Keys/" + key + "Key")->color.a;
    }
    std::string Hint() const { return Get<engine::Text>("Canvas/Hint")->text; }
    bool KeyButton(const std::string& key) const {
        return Get<engine::Button>("Canvas/Keys/" + key)->IsInteractable();
    }
    bool Stored(int id) const { return variables->GetBooleanValue(id); }

    VTLVaultLockManager* manager = nullptr;
    Qv_Episode03::FrameworkLocalVariables* variables = nullptr;
};

TEST_F(VaultLockTest, EachKeyStepsTheCircleAndWrapsAtBothEnds) {
    struct Case {
        int from;
        Press key;
        int to;
    };
    for (const Case c : {Case{1, kEarth, 4}, Case{1, kWater, 8}, Case{1, kAir, 2}, Case{1, kFire, 6},
                         Case{8, kEarth, 3}, Case{2, kFire, 7}}) {
        // The cases share one manager and Earth and Fire occur twice, so without clearing the
        // flags the second press of either would be ignored.
        manager->earthKeyBlocker = manager->waterKeyBlocker = manager->airKeyBlocker =
            manager->fireKeyBlocker = false;
        manager->circleToggleIndex = c.from;
        // Locks keep their state from one case to the next, so the check is for a change and not
        // for a fixed open or closed state.
        const bool wasOpen = Lock(c.to)->IsOpen;
        c.key(*manager);
        EXPECT_EQ(manager->circleToggleIndex, c.to) << "from " << c.from;
        EXPECT_NE(Lock(c.to)->IsOpen, wasOpen) << "the lock at the new position toggles";
        EXPECT_EQ(Stored(5 + c.to - 1), Lock(c.to)->IsOpen) << "and is stored";
        EXPECT_EQ(variables->GetIntegerValue(13), c.to);
        EXPECT_EQ(ShownMarkers(), std::to_string(c.to));
    }
}

// The four presses go 1 to 4, 3, 4 and 1. Lock 4 is hit twice and ends closed, which leaves 1 and
// 3 open. The second Earth press must neither move nor toggle: it would have gone to 7.
TEST_F(VaultLockTest, AKeyWorksOnceACycleAndAllFourUsedBringThemBackAfterTheDelay) {
    manager->ToggleEarthKey();
    EXPECT_EQ(KeyAlpha("Earth"), 0.0f);
    EXPECT_TRUE(Stored(1));
    manager->ToggleEarthKey();
    EXPECT_EQ(OpenLocks(), "4") << "a used key ignores presses";
    EXPECT_EQ(manager->circleToggleIndex, 4);
    manager->ToggleWaterKey();
    manager->ToggleAirKey();
    manager->ToggleFireKey();
    EXPECT_EQ(OpenLocks(), "1 3") << "1, then 4, 3, 4 again and 1";
    EXPECT_EQ(manager->circleToggleIndex, 1);
    // Switched off by hand, so that the later check passes only if something has enabled the
    // button again.
    Get<engine::Button>("Canvas/Keys/Earth")->interactable = false;
    world.RunFor(1.9);
    EXPECT_TRUE(manager->earthKeyBlocker) << "the keys are still used before 2 s of game time";
    world.RunFor(0.2);
    EXPECT_FALSE(manager->earthKeyBlocker || manager->waterKeyBlocker || manager->airKeyBlocker ||
                 manager->fireKeyBlocker);
    for (const char* key : {"Earth", "Water", "Air", "Fire"}) {
        EXPECT_EQ(KeyAlpha(key), 1.0f) << key;
    }
    for (int id = 1; id <= 4; ++id) {
        EXPECT_FALSE(Stored(id)) << id;
    }
    EXPECT_TRUE(KeyButton("Earth")) << "the keys-back list ran and enabled the key again";
    EXPECT_EQ(OpenLocks(), "1 3") << "locks and position stay";
    EXPECT_EQ(manager->circleToggleIndex, 1);
}

// The first cycle visits 4, 3, 8, 1 and opens all four. The second visits 4, 5, 4, 1, so 4 closes
// and reopens, 5 opens and 1 closes. The third visits 2, 7, 6, 1 and opens the remaining four. The
// order within a cycle matters, because it decides which locks are passed.
TEST_F(VaultLockTest, TheSolutionUnlocksTheVaultForGood) {
    const std::vector<std::vector<Press>> cycles = {
        {kEarth, kWater, kFire, kAir}, {kEarth, kAir, kWater, kFire}, {kAir, kFire, kWater, kEarth}};
    for (const auto& cycle : cycles) {
        for (Press key : cycle) {
            key(*manager);
        }
        // Runs past the 2 s delay, so that the used keys work again for the next cycle. After the
        // last cycle the same wait shows that they stay blocked.
        world.RunFor(2.1);
    }
    EXPECT_TRUE(manager->AreAllLocksOpen());
    EXPECT_TRUE(Object("Canvas/DoorOpen")->ActiveSelf()) << "the unlock list ran";
    EXPECT_EQ(ShownMarkers(), "1 2 3 4 5 6 7 8");
    EXPECT_EQ(KeyAlpha("Earth"), 1.0f);
    EXPECT_TRUE(manager->earthKeyBlocker) << "the keys stay blocked after the unlock";
    world.RunFor(3.0);
    EXPECT_TRUE(manager->fireKeyBlocker) << "and do not come back";
    // A working Air key would move from 1 to 2 and close lock 2, so the vault staying open shows
    // that the press was ignored.
    manager->ToggleAirKey();
    EXPECT_TRUE(manager->AreAllLocksOpen());
    manager->ResetButtonClick();
    EXPECT_TRUE(manager->AreAllLocksOpen()) << "an open vault cannot be reset";
    EXPECT_EQ(Hint(), "There is nothing to reset.");
}

TEST_F(VaultLockTest, OpeningTheLastLockEarlyLeavesTheUnusedKeysWorking) {
    for (int element = 0; element < 8; ++element) {
        // Elements count from 0 and positions from 1, so element 3 is lock 4, the one that Earth
        // reaches from position 1.
        Lock(element + 1)->SetState(element != 3);
    }
    manager->ToggleEarthKey();
    EXPECT_TRUE(manager->AreAllLocksOpen());
    EXPECT_TRUE(Object("Canvas/DoorOpen")->ActiveSelf());
    manager->ToggleWaterKey();
    EXPECT_FALSE(Lock(3)->IsOpen) << "an unused key still responds";
}

TEST_F(VaultLockTest, ResetRefusesAClosedOrOpenVaultAndOtherwiseStartsOver) {
    manager->ResetButtonClick();
    EXPECT_EQ(Hint(), "There is nothing to reset.") << "all closed";
    // Empties the hint, so that the empty text after the next reset means no refusal was shown and
    // not that an old one was left.
    Get<engine::Text>("Canvas/Hint")->SetText("");
    manager->ToggleEarthKey();
    manager->ToggleAirKey();
    EXPECT_EQ(OpenLocks(), "4 5");
    manager->ResetButtonClick();
    EXPECT_EQ(Hint(), "");
    EXPECT_EQ(OpenLocks(), "");
    EXPECT_EQ(manager->circleToggleIndex, 1);
    EXPECT_EQ(ShownMarkers(), "1");
    EXPECT_EQ(variables->GetIntegerValue(13), 1);
    for (int id = 5; id <= 12; ++id) {
        EXPECT_FALSE(Stored(id)) << id;
    }
    EXPECT_TRUE(manager->earthKeyBlocker) << "the keys come back on the next frame";
    world.Step(2);
    EXPECT_FALSE(manager->earthKeyBlocker);
    EXPECT_FALSE(Stored(1));
}

// Whether leaving resets depends on the locks alone. A used key or a moved position with all locks
// closed is left as it is.
TEST_F(VaultLockTest, LeavingTheCloseUpResetsOnlyAPartlyOpenVault) {
    manager->ToggleEarthKey();
    // Closes the lock directly on its component, which leaves the Earth key used and the position
    // at 4. Air then moves on from 4 to 5.
    Lock(4)->SetState(false);
    manager->VaultBackButtonClick();
    EXPECT_EQ(Hint(), "") << "all closed: nothing happens, even with a key used";
    EXPECT_TRUE(manager->earthKeyBlocker);
    EXPECT_EQ(manager->circleToggleIndex, 4);

    manager->ToggleAirKey();
    EXPECT_EQ(OpenLocks(), "5");
    manager->VaultBackButtonClick();
    EXPECT_EQ(Hint(), "The locks slide back.") << "the simulated reset click ran first";
    EXPECT_EQ(OpenLocks(), "");
    EXPECT_EQ(manager->circleToggleIndex, 1);
    EXPECT_EQ(variables->GetIntegerValue(13), 1);
    EXPECT_FALSE(Stored(5 + 4));
    world.Step(2);
    EXPECT_FALSE(manager->earthKeyBlocker || manager->airKeyBlocker);
}

TEST_F(VaultLockTest, LoadingRestoresLocksKeysAndPositionFromTheStoredVariables) {
    // Ids 5 + 2 and 5 + 6 belong to locks 3 and 7, since the offset counts from 0. Boolean 2 is
    // the Water key.
    variables->SetBooleanValue(5 + 2, true);
    variables->SetBooleanValue(5 + 6, true);
    variables->SetBooleanValue(2, true);
    variables->SetIntegerValue(13, 7);
    manager->LoadVaultPuzzle();
    EXPECT_EQ(OpenLocks(), "3 7");
    EXPECT_TRUE(manager->waterKeyBlocker);
    EXPECT_EQ(KeyAlpha("Water"), 0.0f);
    EXPECT_FALSE(manager->earthKeyBlocker);
    EXPECT_EQ(manager->circleToggleIndex, 7);
    EXPECT_EQ(ShownMarkers(), "7");

    // A game saved during the 2 s delay would look like this. Loading has to start the delay
    // again, or all four keys would stay used with the vault shut.
    for (int id = 1; id <= 4; ++id) {
        variables->SetBooleanValue(id, true);
    }
    manager->LoadVaultPuzzle();
    world.RunFor(2.1);
    EXPECT_FALSE(manager->fireKeyBlocker) << "a stored full cycle with the vault shut brings the keys back";
}

TEST_F(VaultLockTest, TheSceneBindsTheKeysResetAndBackToItsButtons) {
    Get<engine::Button>("Canvas/Look")->Press();
    EXPECT_TRUE(Object("Canvas/Keys")->ActiveSelf()) << "looking at the door opens the close-up";
    Get<engine::Button>("Canvas/Keys/Earth")->Press();
    EXPECT_EQ(OpenLocks(), "4");
    EXPECT_FALSE(KeyButton("Earth")) << "the scene takes the used key away";
    Get<engine::Button>("Canvas/Keys/Reset")->Press();
    EXPECT_EQ(OpenLocks(), "");
    world.Step(2);
    EXPECT_TRUE(KeyButton("Earth"));
    Get<engine::Button>("Canvas/Keys/Back")->Press();
    EXPECT_FALSE(Object("Canvas/Keys")->ActiveSelf());
}

TEST(VaultLockToggleTest, SlidingLocksMoveWithTheirSoundsAndOnlyOnAChange) {
    engine::testing::TestWorld world;
    episodes::RegisterEpisodeTypes();
    engine::GameObject* root = world.CreateObject("Vault");
    // The hierarchy stays inactive until the lock has its position, direction and sound lists, and
    // is then activated fully set up.
    root->SetActive(false);
    std::vector<std::string> sounds;
    auto soundList = [&](const std::string& name) {
        auto* list = world.CreateObject(name, root)->AddComponent<Qv_Episode03::FrameworkActionList>();
        auto step = std::make_unique<Qv_Episode03::FrameworkEventAction>();
        // The name is captured by value because the listener outlives this call, while the list of
        // sounds is shared by reference.
        step->unityEvent.AddListener([&sounds, name] { sounds.push_back(name); });
        list->actions.push_back(std::move(step));
        return list;
    };
    engine::GameObject* lockObject = world.CreateObject("Lock", root);
    lockObject->SetPosition({1, 1, 0});
    lockObject->AddComponent<engine::SpriteRenderer>();
    auto* lock = lockObject->AddComponent<VTLVaultLockToggler>();
    lock->OpenAnimationDirection = {0, 1, 0};
    lock->PlayToothGoINSoundAL = soundList("In");
    lock->PlayToothGoOUTSoundAL = soundList("Out");
    root->SetActive(true);

    lock->SetState(false);
    world.Step();
    EXPECT_TRUE(sounds.empty()) << "the same state starts no slide";
    lock->SetState(true);
    EXPECT_EQ(sounds, std::vector<std::string>{"In"});
    // The lock starts at y = 1 and slides one unit a second along its direction for two seconds:
    // about 2 after one second and exactly 3 at the end. Closing brings it back to 1.
    world.RunFor(1.0);
    EXPECT_NEAR(lockObject->Position().y, 2.0f, 0.05f) << "halfway after one of two seconds";
    world.RunFor(1.1);
    EXPECT_EQ(lockObject->Position(), (engine::Vector3{1, 3, 0}));
    lock->Toggle();
    EXPECT_FALSE(lock->IsOpen);
    world.RunFor(2.1);
    EXPECT_EQ(lockObject->Position(), (engine::Vector3{1, 1, 0}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"In", "Out"}));
    EXPECT_TRUE(lockObject->GetComponent<engine::SpriteRenderer>()->sprite.empty())
        << "sliding never swaps sprites";
}

// The position still moves to 4 when neither the lock nor the marker exists; the manager logs an
// error for each and carries on.
TEST(VaultLockBadDataTest, MissingLocksAndMarkersAreReportedNotFollowed) {
    engine::testing::TestWorld world;
    episodes::RegisterEpisodeTypes();
    engine::LogCapture log;
    auto* manager = world.CreateWith<VTLVaultLockManager>("Manager");
    manager->ToggleEarthKey();
    EXPECT_EQ(manager->circleToggleIndex, 4);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "VTLVaultLockManager: the scene has no lock 4"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "VTLVaultLockManager: the scene has no position marker 4"));
    manager->LoadVaultPuzzle();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "VTLVaultLockManager: the scene has no local variables"));
}

}  // namespace
