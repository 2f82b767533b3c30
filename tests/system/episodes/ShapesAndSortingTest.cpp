/*
 * Checks effects that change an object's scale, place, line points, sprite or drawing order. Most
 * tests hold an object back, add and configure components, wake it and then let frames or seconds
 * pass before comparing with worked values. Curves that are flat and ranges whose two ends are
 * equal remove the variation from timed effects. Components with plain methods, such as the line
 * divider and the sorting setter, are called directly and need no frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "EffectsFixture.h"
#include "engine/LineRenderer.h"
#include "engine/LogCapture.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "episodes/effects/ChildSpriteLayerSetter.h"
#include "episodes/effects/LineRendererSlicing.h"
#include "episodes/effects/RandomSprite.h"
#include "episodes/effects/RendererSortingOrderByZ.h"
#include "episodes/effects/ScaleByCurve.h"
#include "episodes/effects/SetSortingOrder.h"
#include "episodes/effects/ShakeManager.h"
#include "episodes/effects/ep01/CoroutinedTweenInvoker.h"
#include "episodes/effects/ep01/SinglePositionInterpolation.h"
#include "episodes/effects/ep01/Tentacle.h"

namespace {

using effects_test::EffectsTest;

TEST_F(EffectsTest, ScaleByCurveAddsTheBlendedOffsetToTheRememberedScale) {
    struct Case {
        float curve;
        float added;
    };
    // The curve blends between offsets of -0.25 and 0.25: 0.5 lands in the middle and adds
    // nothing, while 2 is held at the upper end.
    for (const Case c : {Case{0.5f, 0.0f}, {1.0f, 0.25f}, {0.0f, -0.25f}, {2.0f, 0.25f}}) {
        engine::GameObject* object = Held("Jelly");
        // The axes start at different scales so that an added offset can be told from a multiplied
        // one: a curve of 1 gives 2.25 and 1.25.
        object->SetLocalScale({2, 2, 1});
        auto* scale = Add<ScaleByCurve>(object);
        scale->TransformToScale = object;
        scale->CurveList = {Flat(c.curve)};
        Wake(object);
        // Ten frames show that the offset is applied to the remembered scale. Adding it to the
        // current scale would make the size drift.
        world.Step(10);
        EXPECT_NEAR(object->LocalScale().x, 2.0f + c.added, 1e-5f) << c.curve;
        EXPECT_NEAR(object->LocalScale().z, 1.0f + c.added, 1e-5f) << c.curve;
        engine::Object::Destroy(object);
        world.Step();
    }
}

TEST_F(EffectsTest, TwoShakeLoopsOnOneObjectEachPutBackThePlaceTheyRemembered) {
    engine::GameObject* object = Held("Crate");
    object->SetPosition({1, 2, 0});
    auto* shake = Add<ShakeManager>(object);
    shake->TransformToShake = object;
    shake->ShakeCurveList = {Flat(1.0f)};
    // Equal ends fix the shake at 0.5 s, and the 10 s pause keeps any further shake out of the
    // test.
    shake->MinMaxShakeDuration = {0.5f, 0.5f};
    shake->MinMaxDelayBetweenShakes = {10.0f, 10.0f};
    int starts = 0;
    shake->OnShakeStart.AddListener([&starts] { ++starts; });
    Wake(object);
    shake->StartShaking();
    world.Step(3);
    EXPECT_NEAR(object->Position().y, 2.1f, 1e-5f) << "p + up x amplitude x curve";
    EXPECT_NEAR(object->EulerAngles().z, 0.1f, 1e-3f);
    // The first loop remembered y 2, but this one starts in the middle of its shake and remembers
    // 2.1. The first ends at about 0.5 s and puts back 2. The second ends about 0.05 s later and
    // puts back 2.1, which is what remains.
    shake->StartShaking();
    world.RunFor(0.6);
    EXPECT_EQ(starts, 2);
    world.RunFor(0.5);
    EXPECT_NEAR(object->Position().y, 2.1f, 1e-5f)
        << "the second loop remembered the shaken place and puts that back";
}

TEST_F(EffectsTest, EmptyShakeAndScaleCurveListsEndWithAReportedError) {
    engine::LogCapture log;
    engine::GameObject* object = Held("Crate");
    // No curves are given to either component. Picking from an empty list would reach past its
    // end, so each effect has to report the problem and stop.
    Add<ShakeManager>(object)->StartShakingInStart = true;
    Add<ScaleByCurve>(object);
    Wake(object);
    world.Step(2);
    EXPECT_TRUE(log.Contains("ShakeManager: ShakeCurveList is empty; the effect stops"));
    EXPECT_TRUE(log.Contains("ScaleByCurve: CurveList is empty; the effect stops"));
}

TEST_F(EffectsTest, TentacleRootStaysOnTheAxisAndItsTipCarriesTheWholeWave) {
    engine::GameObject* object = Held("Tentacle");
    object->SetPosition({1, 1, 0});
    auto* line = Add<engine::LineRenderer>(object);
    auto* tentacle = Add<VTL_Episode01::Tentacle>(object);
    tentacle->MyLineRenderer = line;
    // The wave's share grows along the line, from nothing at point 0 to all of it at the last
    // point, so the root stays at the object's position.
    tentacle->SineDataRight = {2.0f, 90.0f, 90.0f};
    Wake(object);
    world.Step();
    ASSERT_EQ(line->PositionCount(), 50);
    world.Step(20);
    EXPECT_EQ(line->GetPosition(0), (engine::Vector3{1, 1, 0}));
    // The time is read after the frames have run, because the expected height depends on the
    // moment the line was last laid.
    const float t = tentacle->CurrentTime;
    // Neighbouring points are 2 apart in x, so point 49 lies at 1 + 98 = 99. Its index also shifts
    // the time at which its wave is read.
    EXPECT_NEAR(line->GetPosition(49).x, 1.0f + 2.0f * 49, 1e-3f);
    EXPECT_NEAR(line->GetPosition(49).y, 1.0f + tentacle->SineDataRight.GetValue(t + 49.0f), 1e-3f);
    EXPECT_EQ(line->startWidth, 0.3f);
    EXPECT_EQ(line->endWidth, 0.05f);
    // The count can change while the effect runs, and the line has to shrink with it rather than
    // keep old points.
    tentacle->LineRendererPointCount = 10;
    world.Step(3);
    EXPECT_EQ(line->PositionCount(), 10);
}

TEST_F(EffectsTest, DivideLaysFiftyPointsEvenlyToTheEndVector) {
    engine::GameObject* object = world.CreateObject("Rope");
    auto* line = object->AddComponent<engine::LineRenderer>();
    auto* slicing = object->AddComponent<LineRendererSlicing>();
    slicing->MyLR = line;
    slicing->Divide();
    ASSERT_EQ(line->PositionCount(), 50);
    // Fifty points leave 49 gaps, so the step is 20 / 49. Dividing by 50 would leave the last
    // point short of the end.
    EXPECT_NEAR(line->GetPosition(1).x, 20.0f / 49.0f, 1e-5f);
    EXPECT_EQ(line->GetPosition(49), (engine::Vector3{20, 0, 0}));
    slicing->UseCurve = true;
    // The curve rises from 0 to 2 and supplies the height. With three points the middle one is
    // read at 0.5, giving x 10 and y 1.
    slicing->Curve = engine::AnimationCurve::Linear(0, 0, 1, 2);
    slicing->VertexCount = 3;
    slicing->Divide();
    EXPECT_EQ(line->GetPosition(1), (engine::Vector3{10, 1, 0}));
    EXPECT_EQ(line->GetPosition(2), (engine::Vector3{20, 2, 0}));
}

TEST_F(EffectsTest, StartingTheBackTweenCancelsTheForwardOneAndMovesFromWhereTheObjectIs) {
    engine::GameObject* object = Held("Drawer");
    auto* tween = Add<VTL_Episode01::SinglePositionInterpolation>(object);
    tween->SourcePosition = {0, 0, 0};
    tween->TargetPosition = {10, 0, 0};
    tween->EaseType = engine::Ease::Linear;
    Wake(object);
    int completed = 0;
    tween->StartTweenForward([&completed](VTL_Episode01::TweenExtendedBase*) { ++completed; });
    world.RunFor(0.5);
    EXPECT_NEAR(object->Position().x, 5.0f, 0.2f);
    // The handle is copied because starting the back tween replaces the one stored in the
    // component.
    const engine::TweenHandle forward = tween->MyTween;
    tween->SetDuration(2.0f);
    tween->StartTweenBack(nullptr);
    EXPECT_FALSE(engine::Tweens::IsAlive(forward));
    // The way back starts from here, at about 5, and not from the target at 10. After 1 s of the 2
    // s duration, half of this distance should be left.
    const float from = object->Position().x;
    world.RunFor(1.0);
    EXPECT_NEAR(object->Position().x, from / 2.0f, 0.2f);
    world.RunFor(1.1);
    EXPECT_EQ(object->Position().x, 0.0f);
    EXPECT_EQ(completed, 0) << "the cancelled tween never completes";
    // The handle is emptied on completion, so it can serve as a test for whether a tween is
    // running.
    EXPECT_FALSE(tween->MyTween);
}

TEST_F(EffectsTest, TweenInvokerPlaysForwardAndBackAndStopsWhenDisabled) {
    engine::LogCapture log;
    engine::GameObject* object = Held("Drawer");
    auto* tween = Add<VTL_Episode01::SinglePositionInterpolation>(object);
    tween->TargetPosition = {4, 0, 0};
    auto* invoker = Add<VTL_Episode01::CoroutinedTweenInvoker>(object);
    invoker->Tween = tween;
    // The delay is drawn from a range with equal ends, which fixes it at 1 s.
    invoker->InitialDelay = {1, 1};
    Wake(object);
    world.RunFor(2.1);
    EXPECT_NEAR(object->Position().x, 4.0f, 1e-4f) << "1 s delay, 1 s forward";
    world.RunFor(3.0);
    EXPECT_NEAR(object->Position().x, 0.0f, 1e-4f) << "2 s shown, 1 s back";
    // About 5.1 s have passed and the drawer is back at its start, so stopping the loop here must
    // leave it at exactly 0.
    invoker->SetEnabled(false);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Info), 1u);
    world.RunFor(10.0);
    EXPECT_EQ(object->Position().x, 0.0f);
    invoker->SetEnabled(true);
    world.RunFor(10.0);
    EXPECT_EQ(object->Position().x, 0.0f) << "enabling does not restart the loop";
}

TEST_F(EffectsTest, SortingComponentsSetAndOffsetOrders) {
    // The children are created before the root is woken, because enabling the sorter adjusts the
    // renderers it finds at that moment.
    engine::GameObject* root = Held("Stack");
    auto* near = world.CreateObject("Near", root)->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* farObject = world.CreateObject("Far", root);
    farObject->SetPosition({0, 0, 3});
    auto* far = farObject->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* hidden = world.CreateObject("Hidden", root);
    hidden->SetPosition({0, 0, 1.5f});
    auto* hiddenSprite = hidden->AddComponent<engine::SpriteRenderer>();
    hidden->SetActive(false);
    auto* byZ = Add<RendererSortingOrderByZ>(root);
    Wake(root);
    EXPECT_EQ(near->sortingOrder, 0);
    EXPECT_EQ(far->sortingOrder, -3) << "3 units further is 3 orders lower";
    EXPECT_EQ(hiddenSprite->sortingOrder, -1) << "inactive renderers too; the ceiling of -1.5";
    // The offset is added to the current order instead of replacing it, so a second enabling takes
    // -3 to -6.
    byZ->SetEnabled(false);
    byZ->SetEnabled(true);
    EXPECT_EQ(far->sortingOrder, -6) << "every enable adds the offsets again";
    // Passing false takes one application back, from -6 to -3, and not all of them.
    byZ->ApplySortingLayerOffset(false);
    EXPECT_EQ(far->sortingOrder, -3);

    auto* setter = world.CreateWith<SetSortingOrder>("Setter");
    setter->MyRenderer = near;
    setter->NewSortingOrder = 5;
    setter->SortingLayerName = "Front";
    // Order and layer are applied by separate calls, so one can be changed without the other.
    setter->DoSetSortingOrder();
    setter->DoSetSortingLayer();
    EXPECT_EQ(near->sortingOrder, 5);
    EXPECT_EQ(near->sortingLayerName, "Front");

    engine::GameObject* shelf = Held("Shelf");
    engine::GameObject* inactiveBook = world.CreateObject("Inactive", shelf);
    auto* skipped = inactiveBook->AddComponent<engine::SpriteRenderer>();
    inactiveBook->SetActive(false);
    auto* book = world.CreateObject("Book", shelf)->AddComponent<engine::SpriteRenderer>();
    Add<VTL_Episode04::ChildSpriteLayerSetter>(shelf)->NewOrderInLayer = 4;
    Wake(shelf);
    // The order is checked after a frame rather than straight after waking. The inactive book
    // keeps 0, unlike the inactive sprite above, which the z sorter did reach.
    world.Step();
    EXPECT_EQ(book->sortingOrder, 4);
    EXPECT_EQ(skipped->sortingOrder, 0) << "only active objects are searched";
}

TEST_F(EffectsTest, RandomSpritePicksEveryEntryAndLeavesTheSpriteWithAnEmptyList) {
    std::set<std::string> picked;
    // The first round leaves the list empty and expects the old sprite. The other 59 draw from
    // three names, so with even odds the chance of missing one is about 1 in 8 billion.
    for (int i = 0; i < 60; ++i) {
        engine::GameObject* object = Held("Poster");
        auto* sprite = Add<engine::SpriteRenderer>(object);
        sprite->sprite = "Blank";
        auto* random = Add<RandomSprite>(object);
        if (i > 0) {
            random->PossibleSprites = {"A", "B", "C"};
        }
        Wake(object);
        if (i == 0) {
            EXPECT_EQ(sprite->sprite, "Blank");
        } else {
            picked.insert(sprite->sprite);
        }
    }
    // Comparing the whole set also catches an object that kept its blank sprite although the list
    // had entries.
    EXPECT_EQ(picked, (std::set<std::string>{"A", "B", "C"}));
}

}  // namespace
