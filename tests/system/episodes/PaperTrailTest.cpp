/*
 * Plays a jigsaw of torn document pieces, first on a small desk built in code and then in the demo
 * scene. A released piece looks for a neighbour lying close to its stored offset, absorbs that
 * neighbour's group as direct children and takes over its outlines and open neighbours. The
 * manager answers a join with a sound and a cutscene, and ends the game when the last piece is in.
 * Tests either place pieces and call HandleRelease directly, or go through queued mouse and
 * gamepad input, which needs a world step before it takes effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DemoSceneFixture.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/PolygonCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "episodes/audio/SequentialAudioClipPlayer.h"
#include "episodes/minigames/ep04/DocumentPieceHotspot.h"
#include "episodes/minigames/ep04/PaperTrailMiniGameManager.h"
#include "input/CrossPlatformInputManager.h"
#include "input/InputModeManager.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Three pieces of a strip, each a 2 x 2 square: A, then B two units to its right, then C.
class PaperTrailTest : public ::testing::Test {
protected:
    void SetUp() override {
        episodes_test::PrepareWorld(world);
        root = world.CreateObject("Desk");
        // The desk stays inactive while it is built, so its components wake at SetActive(true)
        // below with their references, neighbours and markers already filled in.
        root->SetActive(false);
        engine::GameObject* framework = world.CreateObject("Framework", root);
        framework->AddComponent<Qv_Episode04::FrameworkServiceLocator>();
        auto* locals = framework->AddComponent<Qv_Episode04::FrameworkLocalVariables>();
        // Starts as false; the first join is expected to turn this variable true.
        locals->SetBooleanValue(0, false);
        engine::GameObject* camera = world.CreateObject("Camera", root);
        camera->SetTag("MainCamera");
        camera->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
        for (const char* name : {"A", "B", "C"}) {
            engine::GameObject* object = world.CreateObject(name, root);
            object->AddComponent<engine::SpriteRenderer>()->sprite = name;
            // Outlines are relative to their piece and reach one unit to each side, so two pieces
            // whose centres are 2 apart touch along an edge.
            object->AddComponent<engine::PolygonCollider2D>()->paths = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
            object->AddComponent<Qv_Episode04::FrameworkHotspot>();
            pieces.push_back(object->AddComponent<DocumentPieceHotspot>());
        }
        // Each link is entered from both sides with opposite offsets, because a release searches
        // the released piece's own list. Order counts as well: B lists A before C, and one test
        // depends on that.
        Neighbour(0, 1, {2, 0});
        Neighbour(1, 0, {-2, 0});
        Neighbour(1, 2, {2, 0});
        Neighbour(2, 1, {-2, 0});
        engine::GameObject* sounds = world.CreateObject("Sounds", root);
        source = sounds->AddComponent<engine::AudioSource>();
        auto* player = sounds->AddComponent<SequentialAudioClipPlayer>();
        player->AudioSource = source;
        // Two slots, as three pieces take two joins.
        player->AudioClips.resize(2);
        for (const char* name : {"First", "Solved"}) {
            auto* list = world.CreateObject(name, root)->AddComponent<Qv_Episode04::FrameworkActionList>();
            auto step = std::make_unique<Qv_Episode04::FrameworkEventAction>();
            // Records the name when the list runs, so the vector shows both which cutscenes played
            // and in what order. The captured name points to a string literal and outlives the
            // loop.
            step->unityEvent.AddListener([this, name] { cutscenes.push_back(name); });
            list->actions.push_back(std::move(step));
            lists.push_back(list);
        }
        engine::GameObject* managerObject = world.CreateObject("Manager", root);
        manager = managerObject->AddComponent<PaperTrailMiniGameManager>();
        manager->FirstPieceSolvedCutscene = lists[0];
        manager->MiniGameSolvedCutscene = lists[1];
        manager->SequentialAudioClipPlayer = player;
        for (int i = 0; i < 3; ++i) {
            manager->DocumentPieceHotspots.emplace_back(pieces[i]);
            engine::GameObject* marker = world.CreateObject("Marker" + std::to_string(i), root);
            // The markers stand at x = -6, 0 and 6 with y = 3, too far apart for pieces lying on
            // them to be within reach of a join.
            marker->SetPosition({-6.0f + 6.0f * i, 3, 0});
            manager->DocumentPieceMarkers.emplace_back(marker);
        }
        root->SetActive(true);
        world.Step();
        // Fetched after activation and a first step, when the locator in the desk is awake.
        variables = Qv_Episode04::FrameworkServiceLocator::LocalVariables();
    }
    // The seams are static and would otherwise carry over into the next test.
    void TearDown() override { Qv_Episode04::FrameworkSeams::Reset(); }

    void Neighbour(int piece, int neighbour, Vector2 offset) {
        // The offset is where the neighbour's centre belongs, seen from the piece that holds the
        // entry.
        pieces[piece]->NeighbourDocumentPieces.push_back({pieces[neighbour], offset});
    }
    engine::GameObject* Piece(int i) const { return pieces[i]->GetGameObject(); }
    void Place(int i, Vector3 at) { Piece(i)->SetPosition(at); }
    // Maps world units to pixels at 108 a unit around the centre of a 1920 x 1080 screen: (2.5,
    // 0.5) becomes (1230, 594).
    static Vector2 Screen(float x, float y) { return {960.0f + x * 108.0f, 540.0f + y * 108.0f}; }
    // Press and release get a step each, so the button is seen down for a frame. A call therefore
    // moves the world on by two frames.
    void PressPad(engine::JoystickButton button) {
        engine::Input::QueueJoystickButton(0, button, true);
        world.Step();
        engine::Input::QueueJoystickButton(0, button, false);
        world.Step();
    }
    void Pointer(float x, float y) {
        engine::Input::QueueMousePosition(Screen(x, y));
        world.Step();
    }
    // Press, move and release take separate steps: the press fixes the grab point, the move lets
    // the piece follow, and the release tries the join at the new place. A failed ASSERT in here
    // leaves this helper but not the test that called it.
    void Drag(int piece, Vector2 grab, Vector2 drop) {
        engine::Input::QueueMousePosition(Screen(grab.x, grab.y));
        engine::Input::QueueMouseButton(0, true);
        world.Step();
        ASSERT_TRUE(pieces[piece]->ShouldFollowCursor()) << "pressed " << piece;
        Pointer(drop.x, drop.y);
        engine::Input::QueueMouseButton(0, false);
        world.Step();
    }
    // Lists direct children only, in child order, so a nested group would show up as a missing
    // name.
    std::vector<std::string> Children(int i) const {
        std::vector<std::string> names;
        for (std::size_t c = 0; c < Piece(i)->ChildCount(); ++c) {
            names.push_back(Piece(i)->Child(c)->GetName());
        }
        return names;
    }

    engine::testing::TestWorld world;
    engine::GameObject* root = nullptr;
    std::vector<DocumentPieceHotspot*> pieces;
    std::vector<Qv_Episode04::FrameworkActionList*> lists;
    std::vector<std::string> cutscenes;
    PaperTrailMiniGameManager* manager = nullptr;
    engine::AudioSource* source = nullptr;
    Qv_Episode04::FrameworkLocalVariables* variables = nullptr;
};

TEST_F(PaperTrailTest, EveryPieceGetsAMarkerOfItsOwn) {
    std::vector<float> xs;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Piece(i)->Position().y, 3.0f);
        xs.push_back(Piece(i)->Position().x);
    }
    // Sorted so that the check doesn't depend on which piece took which marker.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{-6, 0, 6}));
    EXPECT_TRUE(manager->DocumentPieceMarkers.empty()) << "each marker is used once";
    EXPECT_EQ(PaperTrailMiniGameManager::Instance(), manager);
}

TEST_F(PaperTrailTest, AReleaseCloseToTheFitSnapsAndFarFromItDoesNot) {
    // The reach lies between the two distances tried: 0.2 is too far and 0.1 is enough. C is put
    // far away so that it can't join instead.
    Place(0, {0, 0, 0});
    Place(1, {2.2f, 0, 0});
    Place(2, {9, 9, 0});
    pieces[0]->HandleRelease();
    EXPECT_EQ(Piece(1)->Parent(), root) << "0.2 units off: no snap";
    Place(1, {2.1f, 0.0f, 0});
    pieces[0]->HandleRelease();
    ASSERT_EQ(Piece(1)->Parent(), Piece(0)) << "0.1 units off: B joins A's group";
    EXPECT_EQ(Piece(1)->LocalPosition(), (Vector3{2, 0, 0})) << "at the exact fit";
    EXPECT_EQ(cutscenes, std::vector<std::string>{"First"});
    EXPECT_TRUE(variables->GetBooleanValue(0));
    EXPECT_EQ(source->PlayCount(), 1);
    const auto* rootOutline = Piece(0)->GetComponent<engine::PolygonCollider2D>();
    ASSERT_EQ(rootOutline->GetPathCount(), 2);
    // Path 0 is A's own outline. B's first corner (-1, -1) moves by the offset (2, 0) to (1, -1)
    // as it is copied over.
    EXPECT_EQ(rootOutline->GetPath(1)[0], (Vector2{1, -1})) << "B's outline, relative to A";
    const auto* absorbed = Piece(1)->GetComponent<engine::PolygonCollider2D>();
    // A single point has no area, so a pointer over B now meets the outline that A took over.
    EXPECT_EQ(absorbed->paths, (std::vector<std::vector<Vector2>>{{{0, 0}}}));
    EXPECT_FALSE(Piece(1)->GetComponent<Qv_Episode04::FrameworkHotspot>()->IsOn());
    ASSERT_EQ(pieces[0]->NeighbourDocumentPieces.size(), 1u) << "A now waits for C only";
    EXPECT_EQ(pieces[0]->NeighbourDocumentPieces[0].DocumentPieceHotspot.Get(), pieces[2]);
    // A's entry for B is used up and B's entry for C moves to A, with the offsets added: 2 to B
    // plus 2 from B to C makes 4.
    EXPECT_EQ(pieces[0]->NeighbourDocumentPieces[0].Offset, (Vector2{4, 0}));
    EXPECT_TRUE(pieces[1]->NeighbourDocumentPieces.empty());
}

TEST_F(PaperTrailTest, TheLatestJoinMakesTheRootAndTheLastOneSolvesTheJigsaw) {
    Place(0, {0, 0, 0});
    Place(1, {2, 0, 0});
    // C is 0.0625 off on both axes, about 0.088 in all and so within reach. Sixteenths are exact
    // in binary floating point, which is why the positions below can be compared for equality.
    Place(2, {4.0625f, 0.0625f, 0});
    // After this join A waits for C at (4, 0), and C already lies within reach, yet it stays free
    // until another release.
    pieces[0]->HandleRelease();
    ASSERT_EQ(Piece(1)->Parent(), Piece(0));
    EXPECT_EQ(Piece(2)->Parent(), root) << "one join per release";
    // The released piece becomes the root and stays where it is while the other group moves to it.
    // B has to leave A and become a child of C, or the group would be two levels deep.
    pieces[2]->HandleRelease();
    EXPECT_EQ(Piece(0)->Parent(), Piece(2)) << "C absorbed A's group through B";
    EXPECT_EQ(Children(2), (std::vector<std::string>{"A", "B"})) << "one level deep";
    EXPECT_EQ(Piece(1)->Position(), (Vector3{2.0625f, 0.0625f, 0})) << "the group moved to C's fit";
    EXPECT_EQ(Piece(2)->GetComponent<engine::PolygonCollider2D>()->GetPathCount(), 3);
    EXPECT_TRUE(pieces[2]->NeighbourDocumentPieces.empty());
    EXPECT_EQ(cutscenes, (std::vector<std::string>{"First", "Solved"})) << "the first cutscene plays once";
    EXPECT_EQ(source->PlayCount(), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Piece(i)->GetComponent<engine::SpriteRenderer>()->IsEnabled()) << i;
    }
    EXPECT_FALSE(Piece(2)->GetComponent<Qv_Episode04::FrameworkHotspot>()->IsOn());
}

TEST_F(PaperTrailTest, OnlyTheFirstNeighbourInReachJoinsOnARelease) {
    // B lies in the middle with both neighbours at their exact places, so distance can't decide. A
    // comes first because it is first in B's list, and C follows on the second release.
    Place(1, {0, 0, 0});
    Place(0, {-2, 0, 0});
    Place(2, {2, 0, 0});
    pieces[1]->HandleRelease();
    EXPECT_EQ(Children(1), std::vector<std::string>{"A"});
    pieces[1]->HandleRelease();
    EXPECT_EQ(Children(1), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(cutscenes.back(), "Solved");
}

TEST_F(PaperTrailTest, ThePointerCarriesAPieceByItsGrabPointAndDropsIt) {
    Place(0, {0, 0, 0});
    Place(1, {5, -3, 0});
    Place(2, {-6, -3, 0});
    // The highest order is static and may have grown in earlier tests, so the checks below count
    // from the value found here.
    const int before = DocumentPieceHotspot::HighestSortingOrder();
    // B's centre is (5, -3) and the grab point is (0.5, 0.5) away from it. Keeping that distance,
    // the drop at (2.5, 0.5) puts the centre at (2, 0), the exact fit beside A.
    Drag(1, {5.5f, -2.5f}, {2.5f, 0.5f});
    EXPECT_FALSE(pieces[1]->ShouldFollowCursor());
    EXPECT_EQ(Piece(0)->Parent(), Piece(1)) << "dropped at the fit, grabbed off-centre: B absorbs A";
    EXPECT_EQ(Piece(1)->GetComponent<engine::SpriteRenderer>()->sortingOrder, before + 1);
    EXPECT_TRUE(Qv_Episode04::FrameworkServiceLocator::StateHandler()->IsCursorSystemOn());
    // Lifts C above the group without bringing it near a join, so the next drag has to raise the
    // group past it.
    Drag(2, {-6, -3}, {-6, 0});
    EXPECT_EQ(Piece(2)->GetComponent<engine::SpriteRenderer>()->sortingOrder, before + 2);
    // The press falls on A's square, while the root B is 1.5 further right at (2, 0). Dropping at
    // (-2, 1) therefore brings B to (-0.5, 1).
    Drag(1, {0.5f, 0}, {-2, 1});
    EXPECT_NEAR(Piece(1)->Position().x, -0.5f, 1e-4f) << "A's area carries its root";
    EXPECT_NEAR(Piece(1)->Position().y, 1.0f, 1e-4f);
    EXPECT_EQ(Piece(1)->GetComponent<engine::SpriteRenderer>()->sortingOrder, before + 3);
    EXPECT_EQ(Piece(0)->GetComponent<engine::SpriteRenderer>()->sortingOrder, before + 3)
        << "the whole group rises";
}

TEST_F(PaperTrailTest, TheGamepadPicksUpGroupsByTheirRootAndAModeChangeDropsThem) {
    Place(0, {0, 0, 0});
    Place(1, {2, 0, 0});
    Place(2, {-7, -3, 0});
    pieces[0]->HandleRelease();
    ASSERT_EQ(Piece(1)->Parent(), Piece(0));
    CrossPlatformInputManager* layer = CrossPlatformInputManager::Instance();
    ASSERT_NE(layer, nullptr);
    // Any pad button would do for the mode; Y is pressed so that the pick-up with A can be tested
    // separately.
    PressPad(engine::JoystickButton::Y);
    ASSERT_EQ(InputModeManager::Instance()->CurrentInputMode(), InputModeManager::InputMode::Gamepad);
    // The layer places its cursor at the end of a frame, so the press comes a frame later.
    layer->SetCursorPosition(Screen(2.5f, 0));
    world.Step();
    PressPad(engine::JoystickButton::A);
    // PressPad has already let go of the button, so a gamepad carry goes on after the press,
    // unlike a mouse drag.
    EXPECT_TRUE(pieces[0]->ShouldFollowCursor()) << "B's area picks up its root";
    world.Step();
    layer->SetCursorPosition(Screen(3, 1));
    // Two steps, because the cursor reaches its new place at the end of the first and the piece
    // can follow in the second. The root keeps its distance of 2.5 to the left: 3 - 2.5 = 0.5.
    world.Step(2);
    const Vector3 carried = Piece(0)->Position();
    EXPECT_NEAR(carried.x, 0.5f, 1e-3f);
    EXPECT_NEAR(carried.y, 1.0f, 1e-3f);
    // Mouse movement brings back cursor mode. It goes to the spot where the carry already is, and
    // the drop comes from the change of mode, as no mouse button is involved.
    Pointer(3, 1);
    EXPECT_EQ(InputModeManager::Instance()->CurrentInputMode(), InputModeManager::InputMode::Cursor);
    EXPECT_FALSE(pieces[0]->ShouldFollowCursor()) << "the mode change dropped it";
}

TEST(PaperTrailBadDataTest, MissingMarkersAndAMissingManagerAreReported) {
    engine::testing::TestWorld world;
    episodes::RegisterEpisodeTypes();
    engine::LogCapture log;
    // Asked before a manager exists, which must give null and an error instead of creating one.
    EXPECT_EQ(PaperTrailMiniGameManager::Instance(), nullptr);
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error,
                "An instance of PaperTrailMiniGameManager is needed in the scene, but there is none!"));
    engine::GameObject* root = world.CreateObject("Desk");
    root->SetActive(false);
    auto* manager = world.CreateObject("Manager", root)->AddComponent<PaperTrailMiniGameManager>();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* piece = world.CreateObject("Piece" + std::to_string(i), root);
        // Both pieces start at (7, 7), away from the marker, so a piece that was left alone can be
        // told from one that was moved.
        piece->SetPosition({7, 7, 0});
        manager->DocumentPieceHotspots.emplace_back(piece->AddComponent<DocumentPieceHotspot>());
    }
    engine::GameObject* marker = world.CreateObject("Marker", root);
    marker->SetPosition({1, 1, 0});
    manager->DocumentPieceMarkers.emplace_back(marker);
    root->SetActive(true);
    // The shortage is reported on activation, before the first step.
    EXPECT_TRUE(log.Contains("PaperTrailMiniGameManager: the scene has fewer markers than the 2 pieces"));
    world.Step();
    // Compared outside the macro, since the commas in a braced Vector3 would split the macro's
    // arguments. The check after it uses extra parentheses for the same reason.
    const bool firstMoved =
        manager->DocumentPieceHotspots[0]->GetGameObject()->Position() == Vector3{1, 1, 0};
    EXPECT_TRUE(firstMoved) << "the first piece took the only marker";
    EXPECT_EQ(manager->DocumentPieceHotspots[1]->GetGameObject()->Position(), (Vector3{7, 7, 0}));
}

class PaperTrailDemoTest : public episodes_test::DemoSceneTest {};

TEST_F(PaperTrailDemoTest, TheDemoLetterComesTogether) {
    Open("vtl_ep04_scenes", "[Ep04] Paper Trail");
    auto* a = Get<DocumentPieceHotspot>("Desk/Pieces/PieceA");
    auto* b = Get<DocumentPieceHotspot>("Desk/Pieces/PieceB");
    auto* c = Get<DocumentPieceHotspot>("Desk/Pieces/PieceC");
    auto* d = Get<DocumentPieceHotspot>("Desk/Pieces/PieceD");
    // Stops here if a path in the scene has changed, before the pointers are used.
    ASSERT_TRUE(a && b && c && d);
    a->GetGameObject()->SetPosition({0, 0, 0});
    b->GetGameObject()->SetPosition({2, 0, 0});
    a->HandleRelease();
    EXPECT_EQ(Get<engine::Text>("Canvas/Hint")->text, "Two pieces fit together.");
    c->GetGameObject()->SetPosition({0, -1.5f, 0});
    a->HandleRelease();
    // D is about 0.07 away from (2, -1.5), so the last join also shows that a near miss is
    // accepted. This time D itself is released and takes in the group of the other three.
    d->GetGameObject()->SetPosition({2.05f, -1.45f, 0});
    d->HandleRelease();
    EXPECT_TRUE(Object("Canvas/Letter")->ActiveSelf());
}

}  // namespace
