/*
 * Carries story outcomes from one episode to the next and checks what arrives. A test fills the
 * variables and inventory of an episode's framework copy or writes flags directly, lets a saver
 * turn that state into named integer flags, and lets a reader or loader turn the flags into
 * variables and items of a later episode. The flags in SaveLoadUtility are the link between the
 * copies, because each copy numbers its items and variables in its own way. The last test stays
 * within episode 2 and follows an inventory through one integer and back.
 */
#include <gtest/gtest.h>

#include <string>

#include "adventure/Episode01.h"
#include "adventure/Episode02.h"
#include "adventure/Episode03.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "episodes/EpisodeTypes.h"
#include "episodes/outcomes/ep01/VTLEpisode1DataSaver.h"
#include "episodes/outcomes/ep02/InventoryManager.h"
#include "episodes/outcomes/ep02/VTLEp1DataReader.h"
#include "episodes/outcomes/ep02/VTLEp2DataSaver.h"
#include "episodes/outcomes/ep03/Episode02DataLoader.h"
#include "save/CrossEpisodesData.h"
#include "save/SaveLoadUtility.h"
#include "system/save/SaveTestSupport.h"

namespace {

using engine::LogLevel;

// The global variables and inventory of one framework copy, as its persistent engine holds them.
template <class E>
struct CopyState {
    // Both pointers are borrowed: the components belong to an object of the test world, so they
    // are valid for as long as that world is, and null until Build has run.
    adventure::FrameworkRuntimeVariables<E>* variables = nullptr;
    adventure::FrameworkRuntimeInventory<E>* inventory = nullptr;

    void Build(engine::testing::TestWorld& world) {
        engine::GameObject* object = world.CreateObject("Engine" + std::to_string(E::episode));
        variables = object->AddComponent<adventure::FrameworkRuntimeVariables<E>>();
        inventory = object->AddComponent<adventure::FrameworkRuntimeInventory<E>>();
        // Cleared after both components exist, so that the next lookup through the locator starts
        // afresh instead of from something kept from an earlier test's world.
        adventure::FrameworkServiceLocator<E>::ClearCache();
    }
    bool Carries(int id) const { return inventory->IsCarryingItem(id); }
};

class OutcomeCarriersTest : public ::testing::Test {
protected:
    // Save settings are written before SaveLoadUtility starts, and the episode types are
    // registered before any test creates a saver, reader or loader.
    void SetUp() override {
        save_test::WriteSaveSettings(world);
        SaveLoadUtility::Initialize(nullptr);
        episodes::RegisterEpisodeTypes();
        ep1.Build(world);
        ep2.Build(world);
        ep3.Build(world);
    }
    template <class T>
    T* Make(const std::string& name) {
        return world.CreateWith<T>(name);
    }
    // The fallback of -1 tells a flag that was never written from one stored as 0, which a
    // fallback of 0 would hide.
    static int Flag(const char* key) { return SaveLoadUtility::GetInt(key, -1); }

    // Declared first and therefore destroyed last, after the log capture and the three copies that
    // point into it.
    engine::testing::TestWorld world;
    engine::LogCapture log;
    CopyState<Qv_Episode01::Ep> ep1;
    CopyState<Qv_Episode02::Ep> ep2;
    CopyState<Qv_Episode03::Ep> ep3;
};

TEST_F(OutcomeCarriersTest, EpisodeOneOutcomesReachEpisodeTwo) {
    struct Case {
        bool cloth, sword, rididuDead;
    };
    for (const Case c : {Case{false, true, false}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.cloth << c.sword << c.rididuDead);
        // World and copies are shared by the three cases, so leftovers would spoil the next one:
        // the first case leaves item 19 in episode 2, and the second, which has no sword, expects
        // it absent.
        ep1.inventory->localItems.clear();
        ep2.inventory->localItems.clear();
        ep2.variables->vars.clear();
        // The same thing has a different number in each episode: the cloth is item 16 here, 15 in
        // episode 2 and 1 in episode 3, and the sword is 27, 19 and 2.
        if (c.cloth) {
            ep1.inventory->Add(16);
        }
        if (c.sword) {
            ep1.inventory->Add(27);
        }
        ep1.variables->SetBooleanValue(22, c.rididuDead);
        Make<VTL_Episode01::VTLEpisode1DataSaver>("Saver")->SaveEpisode1Data();
        EXPECT_EQ(Flag("EP01_Data_HasRedCloth"), c.cloth ? 1 : 0);
        EXPECT_EQ(Flag("EP01_Data_HasSword"), c.sword ? 1 : 0);
        EXPECT_EQ(Flag("EP01_Data_IsRididuDead"), c.rididuDead ? 1 : 0);

        // Drops what the saver may have logged, so that the four entries counted below come from
        // the reader alone.
        log.Clear();
        auto* reader = Make<VTL_Episode02::VTLEp1DataReader>("Reader");
        reader->ApplyEp1DataToEp2();
        EXPECT_EQ(ep2.variables->GetBooleanValue(0), c.rididuDead);
        // The two booleans behave differently. Variable 0 is written for either outcome, while
        // variable 1 is written just for a carried cloth, so after the clear above it doesn't
        // exist at all in the case without one.
        EXPECT_EQ(ep2.variables->GetVariable(1) != nullptr, c.cloth)
            << "a false red cloth leaves boolean 1 alone";
        EXPECT_EQ(ep2.Carries(15), c.cloth);
        EXPECT_EQ(ep2.Carries(19), c.sword);
        // A fatal check, because the lines below index the entries without testing the size again.
        ASSERT_EQ(log.Entries().size(), 4u);
        EXPECT_EQ(log.Entries()[0].message, "VTLEp1DataReader: Applying data");
        EXPECT_EQ(log.Entries()[1].message,
                  std::string("IsRididuDead: ") + (c.rididuDead ? "True" : "False"));
        EXPECT_EQ(log.Entries()[2].message, std::string("HasRedCloth: ") + (c.cloth ? "True" : "False"));
        EXPECT_EQ(log.Entries()[3].message, std::string("HasLvl6Sword: ") + (c.sword ? "True" : "False"));
        // The reader's object goes away during the step, which leaves the raw reader pointer
        // dangling. The Ref is taken beforehand because it can still be asked afterwards and then
        // gives null.
        const engine::Ref<engine::GameObject> readerObject(reader->GetGameObject());
        world.Step();
        EXPECT_EQ(readerObject.Get(), nullptr) << "applied once per scene load";
    }
}

TEST_F(OutcomeCarriersTest, EpisodeTwoWithoutFlagsTakesTheDefaults) {
    // Starts as false so that the true expected below must have been written by the reader. With
    // no flags stored, the defaults are a dead Rididu, a carried cloth and no sword.
    ep2.variables->SetBooleanValue(1, false);
    Make<VTL_Episode02::VTLEp1DataReader>("Reader")->ApplyEp1DataToEp2();
    EXPECT_TRUE(ep2.variables->GetBooleanValue(0));
    EXPECT_TRUE(ep2.variables->GetBooleanValue(1));
    EXPECT_TRUE(ep2.Carries(15));
    EXPECT_FALSE(ep2.Carries(19));
    EXPECT_EQ(Flag("EP01_Data_HasSword"), -1) << "readers never write the flags";
}

TEST_F(OutcomeCarriersTest, EpisodeTwoWritesAllSevenFlagsAsTheyStandThere) {
    SaveLoadUtility::SetInt("EP01_Data_HasSword", 1);  // episode 1 carried it, episode 2 lost it
    ep2.inventory->Add(15);
    ep2.variables->SetBooleanValue(0, false);
    // Of these three booleans 69 is the one set to false, which ties it to the single 0 among the
    // snitch and shooting flags below.
    ep2.variables->SetBooleanValue(68, true);
    ep2.variables->SetBooleanValue(69, false);
    ep2.variables->SetBooleanValue(17, true);
    // The value is an index into the labels, so 1 selects "Diner" and gives flag 1, while the
    // later 0 selects "Casino" and gives flag 0. Setting the value comes first because it creates
    // variable 16, which the next line dereferences.
    ep2.variables->SetPopUpValue(16, 1);
    ep2.variables->GetVariable(16)->popUps = {"Casino", "Diner"};
    auto* saver = Make<VTL_Episode02::VTLEp2DataSaver>("Saver");
    saver->SaveEpisode2Data();
    EXPECT_EQ(Flag("EP01_Data_IsRididuDead"), 0);
    EXPECT_EQ(Flag("EP01_Data_HasRedCloth"), 1);
    EXPECT_EQ(Flag("EP01_Data_HasSword"), 0);
    EXPECT_EQ(Flag("EP02_Data_DidBurnDownDine"), 1);
    EXPECT_EQ(Flag("EP02_Data_DidSnitchOnRoviz"), 1);
    EXPECT_EQ(Flag("EP02_Data_DidSnitchOnMugshots"), 0);
    EXPECT_EQ(Flag("EP02_Data_DidVuvShootKing"), 1);
    ep2.variables->SetPopUpValue(16, 0);
    saver->SaveEpisode2Data();
    EXPECT_EQ(Flag("EP02_Data_DidBurnDownDine"), 0) << "any other choice than \"Diner\"";

    // Reads the flags just saved, not ones set by hand. Boolean 10 and item 2 both follow the
    // sword flag, which the save in episode 2 lowered from 1 to 0.
    Make<Qv_Episode03::Episode02DataLoader>("Loader")->UpdateFrameworkEpisodeData();
    EXPECT_FALSE(ep3.variables->GetBooleanValue(10));
    EXPECT_FALSE(ep3.Carries(2)) << "the sword lost in episode 2 stays lost";
    EXPECT_TRUE(ep3.Carries(1));
}

TEST_F(OutcomeCarriersTest, EpisodeThreeAppliesAllSevenFlags) {
    // The diner outcome is stored in an integer that must already exist. The 5 is neither 0 nor 1,
    // so the 1 expected below proves that the loader overwrote it.
    ep3.variables->SetIntegerValue(7, 5);
    for (const char* key :
         {"EP01_Data_HasRedCloth", "EP01_Data_IsRididuDead", "EP02_Data_DidSnitchOnMugshots"}) {
        CrossEpisodesData::SaveBoolValue(key, false);
    }
    for (const char* key : {"EP01_Data_HasSword", "EP02_Data_DidBurnDownDine", "EP02_Data_DidSnitchOnRoviz",
                            "EP02_Data_DidVuvShootKing"}) {
        CrossEpisodesData::SaveBoolValue(key, true);
    }
    auto* loader = Make<Qv_Episode03::Episode02DataLoader>("Loader");
    loader->UpdateFrameworkEpisodeData();
    EXPECT_FALSE(ep3.variables->GetBooleanValue(0));
    EXPECT_FALSE(ep3.variables->GetBooleanValue(1));
    EXPECT_TRUE(ep3.variables->GetBooleanValue(10));
    EXPECT_EQ(ep3.variables->GetIntegerValue(7), 1);
    EXPECT_TRUE(ep3.variables->GetBooleanValue(11));
    EXPECT_FALSE(ep3.variables->GetBooleanValue(12));
    EXPECT_TRUE(ep3.variables->GetBooleanValue(13));
    EXPECT_FALSE(ep3.Carries(1));
    EXPECT_TRUE(ep3.Carries(2));
    const auto& data = loader->CurrentEpisodeData();
    EXPECT_TRUE(data.WasLVL6SwordPickedUp && data.DidBurnDownDiner && !data.IsRididuDead);

    // With the variables gone, the second load must not create variable 7 again, although the
    // diner flag is still true.
    ep3.variables->vars.clear();
    loader->UpdateFrameworkEpisodeData();
    EXPECT_EQ(ep3.variables->GetVariable(7), nullptr) << "a missing diner variable is skipped";
}

TEST_F(OutcomeCarriersTest, DefaultDataBecomesTheRecordThatLaterLoadsFill) {
    auto* loader = Make<Qv_Episode03::Episode02DataLoader>("Loader");
    loader->DefaultEpisodeData.DidSnitchOnRoviz = true;
    // Makes the default record the current one by reference, not by copy. The load below finds no
    // flags and writes false over Roviz and the diner in that very record, while the loader's own
    // record keeps its initial true for the diner.
    loader->SetDefaultEpisodeData();
    EXPECT_TRUE(log.Has(LogLevel::Info, "Default data set as the episode data."));
    EXPECT_TRUE(log.Has(
        LogLevel::Info,
        "Current Episode Data: \nIsRididuDead: True\nWasRedClothPickedUp: True\nWasLvL6SwordPickedUp: "
        "False\nDidBurnDownDiner: True\nDidSnitchOnRoviz: True\nDidSnitchOnMugshots: "
        "False\nDidVuvShootKing: False"));
    loader->UpdateFrameworkEpisodeData();
    EXPECT_FALSE(loader->DefaultEpisodeData.DidSnitchOnRoviz) << "the load wrote into the default record";
    EXPECT_FALSE(loader->DefaultEpisodeData.DidBurnDownDiner);
    EXPECT_TRUE(loader->_currentEpisodeData.DidBurnDownDiner) << "the own record is no longer filled";
}

TEST_F(OutcomeCarriersTest, InventoryGoesIntoABitSetAndComesBack) {
    auto* manager = Make<VTL_Episode02::InventoryManager>("Inventory");
    int runs[5] = {};
    const char* names[5] = {"AddRedCloth", "AddSword", "AddFishSkeleton", "AddFeather", "AddMatches"};
    // Lists, names and counters share one index, so runs[i] tells how often the list in field i
    // was started.
    engine::Ref<Qv_Episode02::FrameworkActionList>* lists[5] = {&manager->AddRedCloth, &manager->AddSword,
                                                                &manager->AddFishSkeleton,
                                                                &manager->AddFeather, &manager->AddMatches};
    for (int i = 0; i < 5; ++i) {
        auto* list = Make<Qv_Episode02::FrameworkActionList>(names[i]);
        auto action = std::make_unique<Qv_Episode02::FrameworkEventAction>();
        // The index is captured by value, since the loop changes it, and the counters by
        // reference, so these lists must not run after the test body has ended.
        action->unityEvent.AddListener([&runs, i] { ++runs[i]; });
        list->actions.push_back(std::move(action));
        *lists[i] = list;
    }
    ep2.inventory->Add(15);
    ep2.inventory->Add(20);
    ep2.inventory->Add(42);
    manager->ClearInventory();
    // The cloth, first of the five, gives 1 and the matches, fifth, give 16, together 17. Item 42
    // has no bit, so it is removed without a trace and can't be refilled.
    EXPECT_EQ(manager->_inventoryStatus, 17);
    EXPECT_EQ(ep2.variables->GetIntegerValue(64), 17);
    EXPECT_TRUE(ep2.inventory->localItems.empty()) << "untracked items go too";
    manager->RefillInventory();
    world.Step();
    EXPECT_EQ(runs[0], 1);
    EXPECT_EQ(runs[1] + runs[2] + runs[3], 0);
    EXPECT_EQ(runs[4], 1);
    EXPECT_EQ(ep2.variables->GetIntegerValue(64), 17) << "the global keeps its value";

    // The same two items must give 17 again and not 34: a clear works out the status anew instead
    // of adding to the previous one.
    ep2.inventory->Add(15);
    ep2.inventory->Add(20);
    manager->ClearInventory();
    EXPECT_EQ(ep2.variables->GetIntegerValue(64), 17);
}

}  // namespace
