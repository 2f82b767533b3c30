/*
 * Drives the scene manager inside a test world and checks what loads and unloads do, in which
 * order, and which faulty scene data is refused. Requests wait until the world steps a frame, so a
 * test makes its requests, steps, then looks at the outcome. Scenes are written as JSON text; the
 * components in them and the fixture's listeners append to one global event list, which puts
 * callbacks and notifications in a single comparable order. The malformed and deep cases build
 * their own world and judge status messages or logged errors instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneManager.h"
#include "engine/TypeBuilder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

namespace {

// Global because the components and the captureless listeners have no pointer back to the running
// test. It outlives a test, so the fixture empties it in SetUp, and tests clear it again before
// the part they compare.
std::vector<std::string> g_events;

// The label is read when a callback fires, not when the component is made. A scene file's label is
// therefore already in place for Awake, while a label assigned in code shows up in the callbacks
// that run after the assignment.
class Probe : public engine::Component {
public:
    std::string label;

protected:
    void Awake() override { g_events.push_back("awake " + label); }
    void Start() override { g_events.push_back("start " + label); }
    void Update() override {
        // One entry per instance, however many frames run. Without the flag, the number of steps
        // in a test would change the expected list.
        if (!updated_) {
            updated_ = true;
            g_events.push_back("update " + label);
        }
    }
    void OnDestroy() override { g_events.push_back("destroy " + label); }

private:
    bool updated_ = false;
};

// Builds a scene with a single object named Root. The label is pasted into the JSON as it is, so
// it must not hold quotes or backslashes.
std::string SceneWith(const std::string& label) {
    return R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "fields": {"label": ")" + label +
           R"("}}]}]})";
}

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        engine::TypeRegistry::Component<Probe>("Probe").Field("label", &Probe::label);
        // The order of this list sets the build indices: First is 0, Second 1 and Third 2. Tests
        // that load by index or look one up rely on it.
        ASSERT_TRUE(world.WriteScenes(
            {{"First", SceneWith("first")}, {"Second", SceneWith("second")}, {"Third", SceneWith("third")}}));
        // The suffix is added for additive loads only, so a plain "loaded First" also proves that
        // the mode was single.
        engine::SceneManager::SceneLoaded().AddListener([](engine::Scene& s, engine::LoadSceneMode mode) {
            g_events.push_back("loaded " + s.Name() +
                               (mode == engine::LoadSceneMode::Additive ? " additive" : ""));
        });
        engine::SceneManager::SceneUnloaded().AddListener(
            [](engine::Scene& s) { g_events.push_back("unloaded " + s.Name()); });
        engine::SceneManager::ActiveSceneChanged().AddListener([](engine::Scene& from, engine::Scene& to) {
            g_events.push_back("active " + from.Name() + "->" + to.Name());
        });
    }
    engine::testing::TestWorld world;
};

TEST_F(SceneManagerTest, SyncLoadCompletesNextFrameWithObjectsAwakeBeforeTheNotification) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("First"));
    // The request alone has no visible effect; the load happens within the next step.
    EXPECT_TRUE(g_events.empty());
    world.Step();
    // The first load has no named scene to come from, hence nothing before the arrow. Awake
    // precedes both notifications, so a listener finds the scene's objects ready, while Start and
    // Update follow them in the same frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"awake first", "active ->First", "loaded First",
                                                  "start first", "update first"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "First");
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->BuildIndex(), 0);
    g_events.clear();
    ASSERT_TRUE(engine::SceneManager::LoadScene(1));
    world.Step();
    // In a single load the old scene is destroyed and reported as unloaded before the new scene's
    // objects wake, so the two scenes' callbacks do not interleave. The active scene changes only
    // after Awake of the new one.
    EXPECT_EQ(g_events, (std::vector<std::string>{"destroy first", "unloaded First", "awake second",
                                                  "active First->Second", "loaded Second", "start second",
                                                  "update second"}));
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = engine::SceneManager::LoadSceneAsync("Second");
    ASSERT_NE(op, nullptr);
    // Must come before the first step, because a load that may activate would finish in that
    // frame.
    op->SetAllowActivation(false);
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    // Five frames are more than the load needs, which shows that progress stops at 0.9 instead of
    // creeping on. The scene cannot be found by name while it is held.
    world.Step(5);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Second"), nullptr);
    // A request behind a held one waits for it.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Third", engine::LoadSceneMode::Additive));
    world.Step();
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Third"), nullptr);
    bool completed = false;
    // Registered while the operation is still held, so the flag can be set only by the completion
    // that follows.
    op->OnCompleted([&] { completed = true; });
    op->SetAllowActivation(true);
    // One frame is enough for the held load and for the one queued behind it. Third is additive,
    // so it joins Second without replacing it or taking over as the active scene.
    world.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Second"), nullptr);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Third"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Second");
}

TEST_F(SceneManagerTest, AdditiveLoadAndUnloadKeepTheActiveSceneRight) {
    // Both requests are made before any step: they run in order within the same frame, and the
    // additive one leaves First active.
    engine::SceneManager::LoadScene("First");
    engine::SceneManager::LoadScene("Second", engine::LoadSceneMode::Additive);
    world.Step();
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2u);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "First");
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "loaded Second additive"), g_events.end());
    g_events.clear();
    auto op = engine::SceneManager::UnloadSceneAsync("First");
    ASSERT_NE(op, nullptr);
    world.Step();
    EXPECT_TRUE(op->IsDone());
    // When the active scene itself unloads, the change to the remaining scene is announced last,
    // after the unloaded notification. No new scene wakes here, unlike in a single load.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"destroy first", "unloaded First", "active First->Second"}));
    // Created just before the refused call, so the count of one belongs to that call alone.
    engine::LogCapture log;
    EXPECT_EQ(engine::SceneManager::UnloadSceneAsync("Second"), nullptr) << "the last scene stays";
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1u);
}

// Base stays loaded and active throughout, so A is never the last scene and no change of active
// scene appears among the expected events.
TEST_F(SceneManagerTest, ASceneUnloadsRootByRootWhileAnotherLoadsAdditively) {
    // Each root's objects go with their callbacks before the next root's: a callback finds the roots still
    // to come, and neither its own (deactivated first) nor those gone before.
    class Watcher : public engine::Component {
    protected:
        void OnDestroy() override {
            std::string found;
            // Gives one mark per root: its name if it can still be found, a dash if not. While A1
            // is being destroyed the result is "--A2".
            for (const char* name : {"A0", "A1", "A2"}) {
                found += engine::GameObject::Find(name) != nullptr ? name : "-";
            }
            g_events.push_back("destroy " + GetGameObject()->GetName() + " finds " + found);
        }
    };
    engine::TypeRegistry::Component<Watcher>("Watcher");
    std::string objects;
    for (const char* name : {"A0", "A1", "A2"}) {
        // The comma goes before each root but the first, to keep the array valid JSON. Each root
        // carries a Watcher and has one child with a Probe, so the log shows when the child goes
        // relative to its own root and to the next one.
        objects += std::string(objects.empty() ? "" : ",") + R"({"name": ")" + name +
                   R"(", "components": [{"type": "Watcher"}], "children": [{"name": ")" + name +
                   R"(child", "components": [{"type": "Probe", "fields": {"label": ")" + name +
                   R"(child"}}]}]})";
    }
    ASSERT_TRUE(world.WriteScenes(
        {{"Base", R"({"objects": []})"}, {"A", R"({"objects": [)" + objects + "]}"}, {"B", SceneWith("b")}}));
    engine::SceneManager::LoadScene("Base");
    engine::SceneManager::LoadScene("A", engine::LoadSceneMode::Additive);
    world.Step();
    // Taken while A1 is alive; it must read as empty after the unload, although nothing here
    // resets it.
    engine::Ref<engine::GameObject> a1(engine::GameObject::Find("A1"));
    g_events.clear();
    engine::SceneManager::UnloadSceneAsync("A");
    engine::SceneManager::LoadScene("B", engine::LoadSceneMode::Additive);
    world.Step();
    // Each root's callback is followed by its child's before the next root begins. B was requested
    // after the unload, so it wakes once A has been reported as unloaded, still within the same
    // frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"destroy A0 finds -A1A2", "destroy A0child",
                                                  "destroy A1 finds --A2", "destroy A1child",
                                                  "destroy A2 finds ---", "destroy A2child", "unloaded A",
                                                  "awake b", "loaded B additive", "start b", "update b"}));
    EXPECT_FALSE(a1);
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2u);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Base");
    // The one left is B's; the three Probes below A's roots are gone.
    EXPECT_EQ(engine::Object::FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(SceneManagerTest, AnObjectMadeWhileItsSceneUnloadsIsDestroyedWithIt) {
    // A service that makes itself again when a destroy callback asks for it: the new object takes a place
    // among the roots of the scene that is going, and goes with its callbacks too, not freed while the
    // dispatcher still lists its components.
    class Maker : public engine::Component {
    protected:
        void OnDestroy() override {
            g_events.push_back("destroy maker");
            // Runs while the scene Making is being taken down. The label is set right after
            // creation so that the later destroy entry can be told apart by name.
            auto* late = engine::GameObject::Create("Late")->AddComponent<Probe>();
            late->label = "late";
        }
    };
    engine::TypeRegistry::Component<Maker>("Maker");
    ASSERT_TRUE(
        world.WriteScenes({{"Making", R"({"objects": [{"name": "M", "components": [{"type": "Maker"}]}]})"},
                           {"After", SceneWith("after")}}));
    engine::SceneManager::LoadScene("Making");
    world.Step();
    g_events.clear();
    engine::SceneManager::LoadScene("After");
    world.Step();
    world.Step();
    // An event that is missing gets the list's size as its position. The assertion on the maker
    // therefore fails if its callback never ran, and the next check fails if the late object was
    // never destroyed.
    const auto at = [](const std::string& event) {
        return std::find(g_events.begin(), g_events.end(), event) - g_events.begin();
    };
    ASSERT_LT(at("destroy maker"), static_cast<long>(g_events.size())) << ::testing::PrintToString(g_events);
    EXPECT_LT(at("destroy late"), at("unloaded Making")) << ::testing::PrintToString(g_events);
    EXPECT_EQ(engine::GameObject::Find("Late"), nullptr);
    ASSERT_EQ(engine::Object::FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Probe>()[0]->label, "after");
}

TEST_F(SceneManagerTest, ObjectsKeptAcrossLoadsSurviveSingleLoads) {
    engine::SceneManager::LoadScene("First");
    world.Step();
    engine::GameObject* keeper = world.CreateObject("Keeper");
    auto* probe = keeper->AddComponent<Probe>();
    probe->label = "kept";
    engine::Ref<Probe> ref(probe);
    // The component is passed, yet the whole object moves: its scene is the kept scene afterwards.
    engine::Object::KeepAcrossLoads(probe);
    // A reference is needed here because Second also has an object named Root, so a search by name
    // after the load would find that one instead.
    engine::Ref<engine::GameObject> sceneObject(engine::GameObject::Find("Root"));
    engine::SceneManager::LoadScene("Second");
    world.Step();
    EXPECT_TRUE(ref);
    EXPECT_FALSE(sceneObject);
    EXPECT_EQ(keeper->GetScene(), engine::SceneManager::KeptScene());
    // The kept Probe and the one from Second; First's went with its scene.
    EXPECT_EQ(engine::Object::FindObjectsOfType<Probe>().size(), 2u);
    EXPECT_EQ(engine::GameObject::Find("Keeper"), keeper);
}

TEST_F(SceneManagerTest, UnknownNamesAreRefusedWithAnError) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(engine::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // Three scenes give the indices 0 to 2, so 7 is out of range. Each of the three refused
    // requests logs one error.
    EXPECT_FALSE(engine::SceneManager::LoadScene(7));
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 3u);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf("Third"), 2);
    EXPECT_EQ(engine::SceneManager::SceneNameByBuildIndex(-1), "");
}

// The label doubles as the test's name and as its printed form, so it must be unique among the
// cases once its spaces are replaced.
struct MalformedCase {
    const char* label;
    const char* text;
    const char* expected;  // part of the error
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failure would print the struct's raw bytes.
inline void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.label;
}

class MalformedSceneTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedSceneTest, LoadFailsWithAnErrorNamingFileAndObject) {
    const MalformedCase& c = GetParam();
    engine::testing::TestWorld world;
    // Needed for the good scene to load, and for the field cases, whose errors must come from
    // Probe's fields and not from an unknown type.
    engine::TypeRegistry::Component<Probe>("Probe").Field("label", &Probe::label);
    ASSERT_TRUE(world.WriteScenes({{"Good", SceneWith("good")}, {"Bad", c.text}}));
    engine::SceneManager::LoadScene("Good");
    world.Step();
    // Validation reports through its status and needs no frame. The message has to name the file
    // as well as the fault.
    const engine::Status validation = engine::SceneManager::Validate("Bad");
    EXPECT_FALSE(validation);
    EXPECT_NE(validation.Message().find("Bad.json"), std::string::npos) << validation.Message();
    EXPECT_NE(validation.Message().find(c.expected), std::string::npos) << validation.Message();
    // Starts after validation, so the single error counted is the one from the failed load.
    engine::LogCapture log;
    engine::SceneManager::LoadScene("Bad");
    world.Step();
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1u);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Good") << "the current scene stays";
    // Root belongs to the good scene, which shows that the failed single load did not tear down
    // the old scene first.
    EXPECT_NE(engine::GameObject::Find("Root"), nullptr);
}

// Each text breaks one rule. The layer 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32
// bits, so it has to be refused before any narrowing. The unknown field sits in a nested object to
// show that the error gives the path 'A/B', not just a name.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSceneTest,
    ::testing::Values(
        MalformedCase{"truncated", R"({"objects": [{"name": "A")", "malformed JSON"},
        MalformedCase{"number overflow", R"({"objects": [{"name": "A", "layer": 1e99999}]})",
                      "malformed JSON (number overflow"},
        MalformedCase{"layer beyond 32 bits", R"({"objects": [{"name": "A", "layer": 4294967297}]})",
                      "\"layer\" must be an integer"},
        MalformedCase{
            "enumeration out of range",
            R"({"objects": [{"name": "A", "components": [{"type": "Button", "fields": {"navigation": {"mode": 5}}}]}]})",
            "object 'A': value 5 is not one of the enumeration's (0 to 4)"},
        MalformedCase{"no objects", R"({"things": []})", "\"objects\""},
        MalformedCase{"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                      "object 'A': unknown component type 'Nope'"},
        MalformedCase{
            "unknown field",
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "fields": {"lable": "x"}}]}]}]})",
            "object 'A/B': unknown field 'lable' of Probe"},
        MalformedCase{
            "wrong field type",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"label": 3}}]}]})",
            "expected a string"},
        MalformedCase{
            "unknown reference",
            R"({"objects": [{"name": "A", "components": [{"type": "EventSystem", "fields": {"firstSelected": {"ref": "zz"}}}]}]})",
            "unknown id 'zz'"},
        MalformedCase{"object without name", R"({"objects": [{"active": true}]})", "without \"name\""}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) {
        // GoogleTest allows no spaces in parameter names, so "unknown type" becomes
        // "unknown_type".
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// A chain of objects, each the only child of the one before; the last holds the given text.
std::string Chain(std::size_t depth, const std::string& last) {
    std::string text = R"({"objects": [)";
    // Opens depth - 1 objects, since the last one comes as text: a depth of 3 gives two named L
    // and then the given one. The closing loop must run equally often to keep the brackets
    // matched.
    for (std::size_t i = 1; i < depth; ++i) {
        text += R"({"name": "L", "children": [)";
    }
    text += last;
    for (std::size_t i = 1; i < depth; ++i) {
        text += "]}";
    }
    return text + "]}";
}

TEST(DeepSceneTest, DeepHierarchiesAreCheckedWholeAndTooDeepOnesRefused) {
    engine::testing::TestWorld world;
    // An object costs two levels of JSON nesting, its braces and its children array, so a chain of
    // d objects nests 2d + 1 deep. For an even limit K, the first depth gives K - 1 and the second
    // K + 3, one on each side of the limit.
    const std::size_t deep = engine::SceneLoader::kMaxDepth / 2 - 1;
    const std::size_t tooDeep = engine::SceneLoader::kMaxDepth / 2 + 1;
    ASSERT_TRUE(world.WriteScenes({{"Deep", Chain(deep, R"({"name": "End"})")},
                                   {"Broken", Chain(deep, R"({"name": "End", "tag": 1})")},
                                   {"TooDeep", Chain(tooDeep, R"({"name": "End"})")}}));
    EXPECT_TRUE(engine::SceneManager::Validate("Deep"));
    const engine::Status broken = engine::SceneManager::Validate("Broken");
    std::string path;
    // Matches the chain: deep - 1 objects named L above End. The full path is expected in the
    // error, so it must not be shortened however deep the object lies.
    for (std::size_t i = 1; i < deep; ++i) {
        path += "L/";
    }
    EXPECT_NE(broken.Message().find("object '" + path + "End': \"tag\" must be a string"), std::string::npos)
        << broken.Message().substr(0, 200);
    const engine::Status refused = engine::SceneManager::Validate("TooDeep");
    EXPECT_NE(refused.Message().find("TooDeep.json: nested deeper than"), std::string::npos)
        << refused.Message();
    engine::SceneManager::LoadScene("Deep");
    world.Step();
    EXPECT_EQ(engine::GameObject::Find("End")->Path(), path + "End");
}

TEST(BuildListTest, MissingSceneFileIsReportedWithItsLine) {
    engine::testing::TestWorld world;
    world.WriteContent("BuildList.txt", "# comment\nFirst\nMissing\n");
    world.WriteContent("Scenes/First.json", R"({"objects": []})");
    const engine::Status status = world.GetRuntime().LoadBuildList();
    EXPECT_FALSE(status);
    EXPECT_NE(status.Message().find("line 3"), std::string::npos) << status.Message();
}

}  // namespace
