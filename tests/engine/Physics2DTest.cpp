/*
 * Checks 2D point and circle queries, polygon paths, trigger messages, pointer presses and camera
 * mapping against a running test world. The fixture's collider helper places named objects that
 * also carry a component writing incoming messages to one shared list. Queries are asserted
 * straight after objects are placed, while trigger and pointer messages need the world stepped
 * first. A test then compares the whole list, so a missing, extra or reordered message fails it,
 * and clears it to look at a later phase alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/CircleCollider2D.h"
#include "engine/Input.h"
#include "engine/LayerMask.h"
#include "engine/LogCapture.h"
#include "engine/Physics2D.h"
#include "engine/PolygonCollider2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Writes every physics and pointer message it gets into one shared journal, so a test can read
// their order across objects.
class Journal : public engine::Component {
public:
    // Borrowed from the fixture. It must be set before the first message arrives, since Note
    // writes through it without a check.
    std::vector<std::string>* lines = nullptr;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("enter", &other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("exit", &other); }
    void OnMouseDown() override { Note("down", nullptr); }
    void OnMouseUp() override { Note("up", nullptr); }

private:
    void Note(const std::string& what, const engine::Collider2D* other) {
        std::string line = GetGameObject()->GetName() + " " + what;
        if (other != nullptr) {
            line += " " + other->GetGameObject()->GetName();
        }
        lines->push_back(line);
    }
};

class Physics2DTest : public ::testing::Test {
protected:
    template <class C>
    C* Collider(const std::string& name, Vector3 at, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = world_.CreateObject(name, parent);
        object->SetPosition(at);
        object->AddComponent<Journal>()->lines = &journal_;
        return object->AddComponent<C>();
    }
    engine::PolygonCollider2D* Square(const std::string& name, Vector3 at, float half) {
        auto* polygon = Collider<engine::PolygonCollider2D>(name, at);
        // Paths are relative to the object's position and half is half a side, so 0.5 at (2, 0)
        // covers x 1.5 to 2.5 and y -0.5 to 0.5.
        polygon->paths = {{{-half, -half}, {half, -half}, {half, half}, {-half, half}}};
        return polygon;
    }
    static std::vector<std::string> Names(const std::vector<engine::Collider2D*>& colliders) {
        std::vector<std::string> names;
        for (const auto* c : colliders) {
            names.push_back(c->GetGameObject()->GetName());
        }
        return names;
    }
    // One fixed step (0.02 s) and the frames around it.
    void FixedStep() {
        // A frame need not contain a fixed step, so frames run until the count moves. The loop has
        // no other exit: the world's clock must be advancing.
        const auto before = world_.GetRuntime().FixedStepCount();
        while (world_.GetRuntime().FixedStepCount() == before) {
            world_.Step();
        }
    }

    engine::testing::TestWorld world_;
    std::vector<std::string> journal_;
};

TEST_F(Physics2DTest, PointQueriesFindEveryShapeNearestFirstAndHonourTheMask) {
    auto* box = Collider<engine::BoxCollider2D>("Box", {0, 0, 0});
    box->size = {2, 1};
    auto* circle = Collider<engine::CircleCollider2D>("Circle", {0.5f, 0, -1});
    circle->radius = 0.5f;
    Square("Polygon", {0.5f, 0, 0}, 0.25f);
    box->GetGameObject()->SetLayer(3);

    // All three shapes cover (0.5, 0): the box spans x -1 to 1, the circle 0 to 1 and the polygon
    // 0.25 to 0.75. The circle leads by its z of -1.
    EXPECT_EQ(Names(engine::Physics2D::OverlapPointAll({0.5f, 0})),
              (std::vector<std::string>{"Circle", "Box", "Polygon"}))
        << "lowest z first, then in creation order";
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.5f, 0}), circle);
    // The mask has one bit per layer: 1 << 3 admits layer 3 alone, so the box is found although
    // the circle is nearer.
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.5f, 0}, 1 << 3), box);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({-0.9f, 0.4f}), box);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({-1.1f, 0}), nullptr) << "outside the box";
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.5f, 2}), nullptr);

    box->SetEnabled(false);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({-0.9f, 0.4f}), nullptr) << "a disabled collider is not found";
    // Enabled again first, so that the inactive object is the sole cause of the next miss.
    box->SetEnabled(true);
    box->GetGameObject()->SetActive(false);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({-0.9f, 0.4f}), nullptr) << "nor one on an inactive object";
}

TEST_F(Physics2DTest, PolygonPathsAreAUnionAndPathsWithoutAreaAreNeverHit) {
    auto* polygon = Collider<engine::PolygonCollider2D>("Group", {1, 1, 0});
    polygon->paths = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    polygon->SetPathCount(2);
    polygon->SetPath(1, {{2, 0}, {3, 0}, {3, 1}, {2, 1}});
    EXPECT_EQ(polygon->GetPathCount(), 2);
    EXPECT_EQ(polygon->GetPath(1).size(), 4u);
    // The object stands at (1, 1), so world (1.5, 1.5) is local (0.5, 0.5) in the first square,
    // (3.5, 1.5) is local (2.5, 0.5) in the second, and (2.5, 1.5) is local (1.5, 0.5) between
    // them.
    EXPECT_TRUE(polygon->OverlapPoint({1.5f, 1.5f}));
    EXPECT_TRUE(polygon->OverlapPoint({3.5f, 1.5f}));
    EXPECT_FALSE(polygon->OverlapPoint({2.5f, 1.5f})) << "the gap between the paths";
    // An L-shaped outline: the notch is outside.
    polygon->SetPathCount(1);
    // World (2.5, 2.5) is local (1.5, 1.5): within the outline's bounding box but in the notch, so
    // a bounds test alone would give a false hit.
    polygon->SetPath(0, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(polygon->OverlapPoint({1.5f, 1.5f}));
    EXPECT_FALSE(polygon->OverlapPoint({2.5f, 2.5f}));

    auto* absorbed = Collider<engine::PolygonCollider2D>("Absorbed", {5, 5, 0});
    absorbed->paths = {{{0, 0}}};
    EXPECT_FALSE(absorbed->OverlapPoint({5, 5}));
    EXPECT_TRUE(engine::Physics2D::OverlapCircleAll({5, 5}, 1.0f).empty()) << "a single point has no area";

    engine::LogCapture log;
    EXPECT_TRUE(polygon->GetPath(4).empty());
    polygon->SetPath(-1, {});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "PolygonCollider2D: no path 4"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "PolygonCollider2D: no path -1"), 1u);
}

TEST_F(Physics2DTest, CircleQueriesCountOverlapsButNotTouchingOutlines) {
    Square("Near", {0, 0, 0}, 0.5f);
    Square("Far", {2, 0, 0}, 0.5f);
    auto* round = Collider<engine::CircleCollider2D>("Round", {0, 2, 0});
    round->radius = 0.5f;
    // Near ends at x 0.5 and Far starts at 1.5. This circle spans 0.45 to 0.75, so it enters Near
    // by 0.05 and stays clear of Far.
    EXPECT_EQ(Names(engine::Physics2D::OverlapCircleAll({0.6f, 0}, 0.15f)), std::vector<std::string>{"Near"});
    EXPECT_TRUE(engine::Physics2D::OverlapCircleAll({1.0f, 0}, 0.5f).empty()) << "touching both edges only";
    EXPECT_EQ(Names(engine::Physics2D::OverlapCircleAll({1.0f, 0}, 0.51f)),
              (std::vector<std::string>{"Near", "Far"}));
    EXPECT_EQ(Names(engine::Physics2D::OverlapCircleAll({0.0f, 0}, 5.0f)),
              (std::vector<std::string>{"Near", "Far", "Round"}));
    // Round's lowest point is at y 1.5 and Near's top at 0.5. The circle spans y 0.89 to 1.51, so
    // it reaches Round alone.
    EXPECT_EQ(Names(engine::Physics2D::OverlapCircleAll({0.0f, 1.2f}, 0.31f)),
              std::vector<std::string>{"Round"});
}

TEST_F(Physics2DTest, TriggersReportExitsThenEntersInPairOrderAtFixedSteps) {
    auto* mover = Collider<engine::BoxCollider2D>("Mover", {0, 0, 0});
    mover->GetGameObject()->AddComponent<engine::Rigidbody2D>()->bodyType =
        engine::Rigidbody2D::BodyType::Kinematic;
    auto* left = Collider<engine::BoxCollider2D>("Left", {0, 0, 0});
    left->isTrigger = true;
    auto* right = Collider<engine::BoxCollider2D>("Right", {0.9f, 0, 0});
    right->isTrigger = true;

    FixedStep();
    // Left and Right touch each other but neither moves with a body: only the mover's pairs count.
    EXPECT_EQ(journal_, (std::vector<std::string>{"Mover enter Left", "Left enter Mover", "Mover enter Right",
                                                  "Right enter Mover"}));
    journal_.clear();
    FixedStep();
    EXPECT_TRUE(journal_.empty()) << "a lasting overlap reports nothing more";

    // Mover is now 1.5 from Left and 0.6 from Right. The boxes keep their default size, which this
    // test needs to be wider than 0.9 and no wider than 1.5: Left's pair ends, while the lasting
    // overlap with Right stays silent.
    mover->GetGameObject()->SetPosition({1.5f, 0, 0});
    FixedStep();
    EXPECT_EQ(journal_, (std::vector<std::string>{"Mover exit Left", "Left exit Mover"}));
    journal_.clear();

    right->SetEnabled(false);
    FixedStep();
    EXPECT_EQ(journal_, (std::vector<std::string>{"Mover exit Right", "Right exit Mover"}))
        << "disabling a collider ends its pairs";
}

TEST_F(Physics2DTest, BodiesGatherTheirChildCollidersAndNeverMeetThemselves) {
    auto* body = Collider<engine::BoxCollider2D>("Body", {0, 0, 0});
    body->GetGameObject()->AddComponent<engine::Rigidbody2D>();
    auto* part = world_.CreateObject("Part", body->GetGameObject());
    part->AddComponent<Journal>()->lines = &journal_;
    part->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    auto* gate = Collider<engine::BoxCollider2D>("Gate", {0.2f, 0, 0});
    gate->isTrigger = true;
    FixedStep();
    // Two pairs give five lines. Body with Gate gives two; Part with Gate gives Part's own line,
    // the same message at the body's object, and Gate's line, which names Part rather than Body.
    EXPECT_EQ(journal_, (std::vector<std::string>{"Body enter Gate", "Gate enter Body", "Part enter Gate",
                                                  "Body enter Gate", "Gate enter Part"}))
        << "the body's object hears its part's pair as well; body and part never pair";

    journal_.clear();
    body->GetGameObject()->GetComponent<engine::Rigidbody2D>()->bodyType =
        engine::Rigidbody2D::BodyType::Static;
    FixedStep();
    EXPECT_EQ(journal_, (std::vector<std::string>{"Body exit Gate", "Gate exit Body", "Part exit Gate",
                                                  "Body exit Gate", "Gate exit Part"}))
        << "a static body leaves its colliders nothing to meet";
}

TEST_F(Physics2DTest, PointerPressAndReleaseGoToTheColliderUnderThePointer) {
    auto* camera = world_.CreateObject("Camera");
    camera->SetTag("MainCamera");
    camera->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    auto* back = Square("Back", {1, 1, 1}, 0.5f);
    auto* front = Square("Front", {1, 1, 0}, 0.5f);
    // Hidden has the lowest z, but its layer keeps it out of pointer picking. No other collider
    // covers (-1, 0), so a press there finds nothing.
    Square("Hidden", {-1, 0, -1}, 0.5f)
        ->GetGameObject()
        ->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    (void)back;

    const auto screenOf = [&](Vector2 world) {
        return camera->GetComponent<engine::Camera>()->WorldToScreenPoint({world.x, world.y, 0});
    };
    // The screen centre is (960, 540). 1080 pixels over 10 units make 108 pixels per unit, so (1,
    // 1) lies 108 pixels from the centre on both axes.
    const Vector2 unit = screenOf({1, 1});
    EXPECT_NEAR(unit.x, 960.0f + 108.0f, 1e-3f) << "10 units over 1080 pixels";
    EXPECT_NEAR(unit.y, 540.0f + 108.0f, 1e-3f);

    // Position and button are queued together and taken in by the next Step. Front and Back both
    // cover 0.5 to 1.5 on both axes, so z decides between them.
    engine::Input::QueueMousePosition(screenOf({1.2f, 0.9f}));
    engine::Input::QueueMouseButton(0, true);
    world_.Step();
    EXPECT_EQ(journal_, std::vector<std::string>{"Front down"}) << "the nearest collider only";
    // No collider lies at (5, 5), so the up message depends on remembering which object took the
    // press.
    engine::Input::QueueMousePosition(screenOf({5, 5}));
    engine::Input::QueueMouseButton(0, false);
    world_.Step();
    EXPECT_EQ(journal_, (std::vector<std::string>{"Front down", "Front up"}))
        << "released wherever the pointer is";

    journal_.clear();
    engine::Input::QueueMousePosition(screenOf({-1, 0}));
    engine::Input::QueueMouseButton(0, true);
    world_.Step();
    engine::Input::QueueMouseButton(0, false);
    world_.Step();
    EXPECT_TRUE(journal_.empty()) << "\"Ignore Raycast\" is not pressed";

    camera->SetActive(false);
    engine::Input::QueueMousePosition(screenOf({1, 1}));
    engine::Input::QueueMouseButton(0, true);
    world_.Step();
    EXPECT_TRUE(journal_.empty()) << "without a main camera no collider is pressed";
    (void)front;
}

TEST_F(Physics2DTest, CamerasMapScreensOfAnySize) {
    auto* object = world_.CreateObject("Camera");
    object->SetTag("MainCamera");
    object->SetPosition({2, -1, -10});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = 2.0f;
    EXPECT_EQ(engine::Camera::Main(), camera);
    engine::Screen::SetResolution(800, 400);
    // Pixel (400, 200) is the screen's centre, so x and y are the camera's own. The 10 is the
    // distance ahead of the camera, which takes z from -10 to 0.
    const Vector3 world = camera->ScreenToWorldPoint({400, 200, 10});
    EXPECT_EQ(world, (Vector3{2, -1, 0}));
    // An orthographic size of 2 is half the visible height: 4 units over 400 pixels, or 100 pixels
    // per unit. The corner is thus (2 - 4, -1 - 2), with screen y counted from the bottom.
    const Vector3 corner = camera->ScreenToWorldPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(corner.x, -2.0f);
    EXPECT_FLOAT_EQ(corner.y, -3.0f);
    const Vector2 back = camera->WorldToScreenPoint(corner);
    EXPECT_NEAR(back.x, 0.0f, 1e-4f);
    EXPECT_NEAR(back.y, 0.0f, 1e-4f);
    object->SetTag("Untagged");
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

}  // namespace
