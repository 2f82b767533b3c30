/*
 * Checks that types registered by name can be filled from JSON, linked by id and called through
 * event lists, and that bad names, numbers and arguments are reported in the log instead of being
 * let through. Setup registers a nested struct, a data asset and a component; tests then write
 * content files, load them by name and inspect the resulting objects. The component records its
 * calls in order, which makes event dispatch visible. The last test uses an event list by itself,
 * without the registry or a world.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/DataAsset.h"
#include "engine/EventList.h"
#include "engine/LogCapture.h"
#include "engine/NumberFormat.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/TypeBuilder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Color.h"

namespace {

enum class Mode { Off, On, Auto };
// Gives the first and last valid enumerator; the argument serves just to pick the overload for
// this type. Numbers read into a Mode field must lie between them, so an enumerator added after
// Auto needs this range widened.
constexpr engine::EnumRange<Mode> EnumRangeOf(Mode) {
    return {Mode::Off, Mode::Auto};
}

struct Step {
    float triggerTime = 0.0f;
    engine::EventList<> onTrigger;
};

class Settings : public engine::DataAsset {
public:
    std::string version;
    bool doLog = false;
    int count = 0;
    double threshold = 0.0;
    Mode mode = Mode::Off;
    std::vector<int> platforms;
    engine::Color tint;
};

class Switchboard : public engine::Component {
public:
    // Left out of the registration below, so it holds what the operations add, in call order.
    std::vector<std::string> calls;
    std::vector<Step> steps;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Switchboard> peer;
    engine::EventList<float> onValue;
    std::shared_ptr<Settings> settings;

    void Ping() { calls.push_back("Ping"); }
    void Say(std::string text) { calls.push_back("Say " + text); }
    // Scales by 100 and drops the fraction, so 0.25 is recorded as "Level 25".
    void Level(float value) { calls.push_back("Level " + engine::FormatInt(static_cast<int>(value * 100))); }
};

class ReflectionTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture and so repeats the same registrations, which the
    // registry accepts quietly. The strings are the names that the JSON texts use for types,
    // fields and operations, so both must change together.
    void SetUp() override {
        engine::TypeRegistry::Struct<Step>("ReflectionStep")
            .Field("triggerTime", &Step::triggerTime)
            .Field("onTrigger", &Step::onTrigger);
        engine::TypeRegistry::Asset<Settings>("ReflectionSettings")
            .Field("version", &Settings::version)
            .Field("doLog", &Settings::doLog)
            .Field("count", &Settings::count)
            .Field("threshold", &Settings::threshold)
            .Field("mode", &Settings::mode)
            .Field("platforms", &Settings::platforms)
            .Field("tint", &Settings::tint);
        engine::TypeRegistry::Component<Switchboard>("Switchboard")
            .Field("steps", &Switchboard::steps)
            .Field("target", &Switchboard::target)
            .Field("peer", &Switchboard::peer)
            .Field("onValue", &Switchboard::onValue)
            .Field("settings", &Switchboard::settings)
            .Operation("Ping", &Switchboard::Ping)
            .Operation("Say", &Switchboard::Say)
            .Operation("Level", &Switchboard::Level);
    }
    engine::testing::TestWorld world;
};

class Impostor : public engine::Component {
public:
    int other = 0;
};

TEST_F(ReflectionTest, ASecondTypeUnderATakenNameIsRefusedAndTheFirstKeepsIt) {
    engine::LogCapture log;
    // The refused type leaves no trace: its field is not added to Switchboard's, and Impostor
    // cannot be found by its C++ type either. The chained Field call still has to work on the
    // refused registration.
    engine::TypeRegistry::Component<Impostor>("Switchboard").Field("other", &Impostor::other);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "TypeRegistry: the type name Switchboard is already registered for another type"));
    const engine::TypeInfo* info = engine::TypeRegistry::Find("Switchboard");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Type(), std::type_index(typeid(Switchboard)));
    EXPECT_EQ(info->FindField("other"), nullptr);
    EXPECT_NE(info->FindField("steps"), nullptr);
    EXPECT_EQ(engine::TypeRegistry::Find(std::type_index(typeid(Impostor))), nullptr);

    // Registering the same type again is how every area's registration runs twice; it stays quiet.
    log.Clear();
    engine::TypeRegistry::Component<Switchboard>("Switchboard").Field("steps", &Switchboard::steps);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ReflectionTest, DataAssetFieldsAreReadByName) {
    // Mode 2 is Auto, and -24 without a decimal point is accepted for a double. The tint gives
    // just r and a, so g and b stay at 1.
    world.WriteContent("Resources/BuildSettings.json", R"({"type": "ReflectionSettings", "fields": {
        "version": "0.12_01_02_2026", "doLog": true, "count": -3, "threshold": -24, "mode": 2,
        "platforms": [6, 3], "tint": {"r": 0.5, "a": 0.25}}})");
    auto settings = engine::Resources::Load<Settings>("BuildSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Name(), "BuildSettings");
    EXPECT_EQ(settings->version, "0.12_01_02_2026");
    EXPECT_TRUE(settings->doLog);
    EXPECT_EQ(settings->count, -3);
    EXPECT_DOUBLE_EQ(settings->threshold, -24.0);
    EXPECT_EQ(settings->mode, Mode::Auto);
    EXPECT_EQ(settings->platforms, (std::vector<int>{6, 3}));
    EXPECT_EQ(settings->tint, (engine::Color{0.5f, 1.0f, 1.0f, 0.25f}));
}

TEST_F(ReflectionTest, TemplateInstantiatesWithReferencesEventsAndAssets) {
    world.WriteContent("Resources/Shared.json", R"({"type": "ReflectionSettings", "fields": {"count": 9}})");
    // "main" refers to "lamp" and "other" before the children with these ids appear, so references
    // cannot be settled in a single pass from top to bottom. A call marked dynamic gets the value
    // passed to Invoke; Say and SetActive use their stored "arg".
    world.WriteContent("Resources/Templates/Board.json", R"({"template": {
        "name": "Board", "id": "board",
        "components": [{"type": "Switchboard", "id": "main", "fields": {
            "target": {"ref": "lamp"}, "peer": {"ref": "other"}, "settings": "Shared",
            "steps": [{"triggerTime": 0.5, "onTrigger": [
                {"target": {"ref": "main"}, "op": "Say", "arg": "hello"},
                {"target": {"ref": "lamp"}, "op": "SetActive", "arg": false}]}],
            "onValue": [{"target": {"ref": "main"}, "op": "Level", "dynamic": true},
                        {"target": {"ref": "main"}, "op": "Ping"}]}}],
        "children": [{"name": "Lamp", "id": "lamp"},
                     {"name": "Other", "id": "other", "components": [{"type": "Switchboard"}]}]}})");
    auto prototype = engine::Resources::Load<engine::Template>("Templates/Board");
    ASSERT_NE(prototype, nullptr);
    engine::GameObject* board = prototype->Instantiate();
    ASSERT_NE(board, nullptr);
    auto* main = board->GetComponent<Switchboard>();
    ASSERT_NE(main, nullptr);
    // The reference must lead to this copy's own child, or copies of one template would act on
    // each other.
    EXPECT_EQ(main->target.Get(), board->FindChild("Lamp"));
    EXPECT_EQ(main->peer.Get(), board->FindChild("Other")->GetComponent<Switchboard>())
        << "a reference to an object gives its component of the field's type";
    ASSERT_NE(main->settings, nullptr);
    EXPECT_EQ(main->settings->count, 9);
    ASSERT_EQ(main->steps.size(), 1u);
    EXPECT_FLOAT_EQ(main->steps[0].triggerTime, 0.5f);
    // Runs Say on the board and SetActive(false) on Lamp, so "Say hello" is recorded before
    // onValue adds its two lines. Ping takes no value and is called without the 0.25.
    main->steps[0].onTrigger.Invoke();
    EXPECT_FALSE(board->FindChild("Lamp")->ActiveSelf());
    main->onValue.Invoke(0.25f);
    EXPECT_EQ(main->calls, (std::vector<std::string>{"Say hello", "Level 25", "Ping"}));
    EXPECT_NE(prototype->Instantiate(), board) << "every instantiation is a new copy";
}

TEST_F(ReflectionTest, PersistentCallToAGoneTargetOrAWrongArgumentIsHarmless) {
    auto* board = world.CreateWith<Switchboard>("Board");
    engine::EventList<> list;
    // Say takes a string but is given the number 3, and Missing is not registered. Both log one
    // error and call nothing, and the first failure does not stop the second call.
    list.PersistentCalls().push_back({engine::Ref<engine::Object>(board), "Say", engine::Value(3), false});
    list.PersistentCalls().push_back({engine::Ref<engine::Object>(board), "Missing", engine::Value(), false});
    engine::LogCapture log;
    list.Invoke();
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(board->calls.empty());
    engine::Object::Destroy(board->GetGameObject());
    // The object is gone once this step has run. The same two calls, which logged errors before,
    // now stay silent because they have no living target.
    world.Step();
    log.Clear();
    list.Invoke();
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0u) << "listeners of destroyed objects are skipped";
}

TEST_F(ReflectionTest, BadAssetFilesGiveErrorsNamingTheFile) {
    world.WriteContent("Resources/Broken.json",
                       R"({"type": "ReflectionSettings", "fields": {"count": "x"}})");
    world.WriteContent("Resources/Unknown.json", R"({"type": "NoSuchAsset"})");
    engine::LogCapture log;
    // A failed load gives null and one log entry, so the entries below stand in load order: Broken
    // first, then Unknown.
    EXPECT_EQ(engine::Resources::Load("Broken"), nullptr);
    EXPECT_EQ(engine::Resources::Load("Unknown"), nullptr);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_NE(log.Entries()[0].message.find("Broken.json"), std::string::npos) << log.Entries()[0].message;
    EXPECT_NE(log.Entries()[0].message.find("expected an integer"), std::string::npos);
    EXPECT_NE(log.Entries()[1].message.find("unknown data asset type 'NoSuchAsset'"), std::string::npos);
}

TEST_F(ReflectionTest, NumbersOutsideTheirFieldAreRefusedNotWrapped) {
    struct Case {
        const char* fields;
        const char* expected;
    };
    // The limits 0 to 2 come from EnumRangeOf. Cut to 32 bits, 4294967297 would become 1,
    // -2147483649 would become 2147483647 and 18446744073709551615 would become -1, so the check
    // has to come before any narrowing. List elements are held to the same range as single fields.
    const Case cases[] = {
        {R"("mode": 3)", "value 3 is not one of the enumeration's (0 to 2) (field 'mode')"},
        {R"("mode": -1)", "value -1 is not one of the enumeration's"},
        {R"("mode": 99999999999)", "value 99999999999 is not one of the enumeration's"},
        {R"("count": 4294967297)", "integer 4294967297 is out of range (field 'count')"},
        {R"("count": -2147483649)", "integer -2147483649 is out of range"},
        {R"("platforms": [6, 18446744073709551615])", "integer 18446744073709551615 is out of range"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = "Numbers" + engine::FormatInt(static_cast<std::int64_t>(i));
        world.WriteContent(
            "Resources/" + name + ".json",
            std::string(R"({"type": "ReflectionSettings", "fields": {)") + cases[i].fields + "}}");
        engine::LogCapture log;
        EXPECT_EQ(engine::Resources::Load(name), nullptr) << cases[i].fields;
        EXPECT_TRUE(log.Contains(name + ".json")) << cases[i].fields;
        EXPECT_TRUE(log.Contains(cases[i].expected)) << log.Entries().at(0).message;
    }
    // The lowest enumerator and the smallest 32-bit integer are still in range and must load.
    world.WriteContent("Resources/Edges.json",
                       R"({"type": "ReflectionSettings", "fields": {"mode": 0, "count": -2147483648}})");
    auto edges = engine::Resources::Load<Settings>("Edges");
    ASSERT_NE(edges, nullptr);
    EXPECT_EQ(edges->count, -2147483648);
}

TEST(EventListTest, ListenersRemovedOrAddedDuringAnInvokeAreSafe) {
    engine::EventList<int> list;
    std::vector<std::string> calls;
    // Captured by reference, because the id is known only after the first listener has been added;
    // it is filled in before the first Invoke.
    engine::ListenerId second = 0;
    list.AddListener([&](int v) {
        calls.push_back("first " + engine::FormatInt(v));
        // Both changes happen while the list is being invoked. The removed listener is skipped in
        // this same round, and the added one waits for the next Invoke.
        list.RemoveListener(second);
        list.AddListener([&](int w) { calls.push_back("added " + engine::FormatInt(w)); });
    });
    second = list.AddListener([&](int v) { calls.push_back("second " + engine::FormatInt(v)); });
    list.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added 2"}));
    // The first listener plus one added in each of the two rounds. Removing the same id again in
    // round two changed nothing.
    EXPECT_EQ(list.ListenerCount(), 3u);
    list.RemoveAllListeners();
    EXPECT_EQ(list.ListenerCount(), 0u);
}

}  // namespace
