/*
 * Runs the timed enable, fade, flicker and alpha tween effects in a simulated world and checks
 * what they do to sprites, lines and UI graphics frame by frame. Objects taken from Held get their
 * components and field values first and are passed to Wake afterwards, so each effect starts from
 * the values the test gave it. Time moves only through world.Step and world.RunFor, which is why
 * expectations are written as times just before and just after a change. Effects that pick random
 * values are checked by bounds over many frames instead of by exact results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "EffectsFixture.h"
#include "engine/LineRenderer.h"
#include "engine/LogCapture.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "episodes/effects/AlphaTweenCurveLineRenderer.h"
#include "episodes/effects/AlphaTweenCurveSprite.h"
#include "episodes/effects/ColorTweenMultipleSprites.h"
#include "episodes/effects/EnableScriptsTimed.h"
#include "episodes/effects/EnableScriptsTimedInterval.h"
#include "episodes/effects/MultipleSpriteSequence.h"
#include "episodes/effects/VTLLighthouseScript.h"
#include "episodes/effects/VTLSpriteFader.h"
#include "episodes/effects/ep01/AnimationCurveFlicker.h"
#include "episodes/effects/ep01/SpriteRendererCoroutinedAlpha.h"
#include "episodes/effects/ep01/UIElementCoroutinedPosition.h"
#include "episodes/effects/ep01/UIGraphicCoroutinedAlpha.h"

namespace {

using effects_test::EffectsTest;
using engine::SpriteRenderer;

// The readings fall at 0.98, 1.03, 3.93 and 4.05 seconds, so they close in on the switch at 1 s
// and on the one at 1 + 3 = 4 s from both sides. The sprite is disabled beforehand, because
// otherwise the first switch would change nothing.
TEST_F(EffectsTest, TimedSwitchTurnsTheListOnAfterOneSecondAndOffThreeLater) {
    engine::GameObject* lamp = world.CreateObject("Lamp");
    auto* sprite = lamp->AddComponent<SpriteRenderer>();
    sprite->SetEnabled(false);
    engine::GameObject* object = Held("Switch");
    auto* timed = Add<EnableScriptsTimed>(object);
    timed->NewEnabled = true;
    timed->UseOtherEnabled = true;
    timed->Components = {sprite};
    Wake(object);
    world.RunFor(0.98);
    EXPECT_FALSE(sprite->IsEnabled());
    world.RunFor(0.05);
    EXPECT_TRUE(sprite->IsEnabled()) << "on after 1 s";
    world.RunFor(2.9);
    EXPECT_TRUE(sprite->IsEnabled());
    world.RunFor(0.12);
    EXPECT_FALSE(sprite->IsEnabled()) << "off 3 s later";
}

TEST_F(EffectsTest, IntervalSwitchIsOffFromTheNextFrameThenOnForAQuarterSecondAfterEachOffSpan) {
    engine::GameObject* lamp = world.CreateObject("Lamp");
    auto* sprite = lamp->AddComponent<SpriteRenderer>();
    engine::GameObject* object = Held("Switch");
    Add<EnableScriptsTimedInterval>(object)->Components = {sprite};
    Wake(object);
    EXPECT_TRUE(sprite->IsEnabled()) << "the first switch waits a frame";
    world.Step();
    EXPECT_FALSE(sprite->IsEnabled());
    // Spans measured over 30 s: every off span 1 to 2 s, every on span 0.25 s.
    double since = engine::Time::ScaledTime();
    // Matches the disabled state just checked, so the first change seen in the loop ends an off
    // span that began at the time stored in since.
    bool on = false;
    int onSpans = 0;
    for (int frame = 0; frame < 1800; ++frame) {
        world.Step();
        if (sprite->IsEnabled() != on) {
            const double span = engine::Time::ScaledTime() - since;
            if (on) {
                // A switch can only show on a frame, so a measured span may differ from the set
                // one by about a frame. The tolerance is one and a half frames at 60 frames a
                // second, or 0.025 s.
                EXPECT_NEAR(span, 0.25, 1.5 / 60) << frame;
                ++onSpans;
            } else {
                EXPECT_GE(span, 1.0 - 1.5 / 60) << frame;
                EXPECT_LE(span, 2.0 + 1.5 / 60) << frame;
            }
            on = sprite->IsEnabled();
            since = engine::Time::ScaledTime();
        }
    }
    // The longest cycle is 2 + 0.25 = 2.25 s, so 30 s hold at least 13 of them. Asking for 12
    // leaves room for frame rounding.
    EXPECT_GE(onSpans, 12);
}

TEST_F(EffectsTest, LighthouseGoesOffAtTwoAndAHalfSecondsAndBackOnOneSecondLater) {
    engine::GameObject* object = Held("Lighthouse");
    auto* sprite = Add<SpriteRenderer>(object);
    auto* light = Add<VTL_Episode04::VTLLighthouseScript>(object);
    light->LightSpriteRenderer = sprite;
    Wake(object);
    struct Probe {
        double at;
        bool on;
    };
    // Each time is added to the ones before, so the probes read at 2.45, 2.55, 3.4, 3.55, 5.95 and
    // 6.05 s. That brackets off at 2.5, on at 3.5 and off again at 6.0, which shows that the 2.5 s
    // lit span starts afresh after the dark second.
    for (const Probe probe :
         {Probe{2.45, true}, {0.1, false}, {0.85, false}, {0.15, true}, {2.4, true}, {0.1, false}}) {
        world.RunFor(probe.at);
        EXPECT_EQ(sprite->IsEnabled(), probe.on) << engine::Time::ScaledTime();
    }
}

TEST_F(EffectsTest, SpriteFaderHidesAtStartOnlyInEpisodeFourAndFadesInWhite) {
    engine::GameObject* four = Held("Four");
    auto* sprite4 = Add<SpriteRenderer>(four);
    auto* fader4 = Add<VTL_Episode04::VTLSpriteFader>(four);
    engine::GameObject* three = Held("Three");
    auto* sprite3 = Add<SpriteRenderer>(three);
    // Red makes two things visible: that nothing touches the sprite at start, and that the fade
    // later replaces the tint, since green can only reach 1 if the colour is overwritten.
    sprite3->color = {1.0f, 0.0f, 0.0f, 1.0f};
    auto* fader3 = Add<Qv_Episode03::VTLSpriteFader>(three);
    Wake(four);
    Wake(three);
    world.Step();
    EXPECT_EQ(sprite4->color.a, 0.0f) << "episode 4 hides the sprite when it starts";
    EXPECT_EQ(sprite3->color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f})) << "episode 3 has no start step";
    fader3->FadeOut();
    fader4->FadeIn();
    world.RunFor(0.5);
    EXPECT_EQ(sprite3->color.g, 1.0f) << "the red tint is replaced by white";
    EXPECT_NEAR(sprite3->color.a, 0.5f, 0.03f);
    EXPECT_NEAR(sprite4->color.a, 0.5f, 0.03f);
    // Brings the total to 1.1 s, past the end of a one-second fade, so the final colours can be
    // compared exactly and not within a tolerance.
    world.RunFor(0.6);
    EXPECT_EQ(sprite3->color, (engine::Color{1.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(sprite4->color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(EffectsTest, CurveFlickerFollowsItsCurveAndStopFlickerLeavesTheSpriteTransparent) {
    engine::GameObject* object = world.CreateObject("Candle");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->color = {0.3f, 0.4f, 0.5f, 1.0f};
    auto* flicker = object->AddComponent<VTL_Episode01::AnimationCurveFlicker>();
    flicker->Renderer = sprite;
    flicker->Curve = Ramp();
    flicker->StartFlicker();
    // The 1 s delay plus half of a one-second pass over the curve, where the ramp is expected to
    // give 0.5.
    world.RunFor(1.5);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f) << "half way through the first flicker after the 1 s delay";
    world.RunFor(0.6);
    flicker->StopFlicker();
    // Long enough for another delay and flicker to show if the routine were still running. The
    // comparison also demands that red, green and blue keep the values set above.
    world.RunFor(3.0);
    EXPECT_EQ(sprite->color, (engine::Color{0.3f, 0.4f, 0.5f, 0.0f}));
}

TEST_F(EffectsTest, AlphaTweenCurvesBlendBetweenTheRangeKeepingTheColourOnSpritesAndLines) {
    engine::GameObject* object = Held("Neon");
    auto* sprite = Add<SpriteRenderer>(object);
    sprite->color = {0.2f, 0.3f, 0.4f, 1.0f};
    auto* neon = Add<AlphaTweenCurveSprite>(object);
    neon->SpriteRenderer = sprite;
    neon->MinMaxAlphaRange = {0.4f, 0.8f};
    // The flat curve lies above 1 on purpose. Blended unclamped over the range 0.4 to 0.8 it would
    // give 0.4 + 2 * 0.4 = 1.2, which the upper bound in the loop would catch; clamped to 1 it
    // gives 0.8.
    neon->AlphaCurveList = {Ramp(), Flat(2.0f)};
    engine::GameObject* wireObject = Held("Wire");
    auto* line = Add<engine::LineRenderer>(wireObject);
    line->endColor = {0, 0, 0, 0.25f};
    auto* wire = Add<AlphaTweenCurveLineRenderer>(wireObject);
    wire->LineRenderer = line;
    wire->AlphaCurveList = {Ramp()};
    Wake(object);
    Wake(wireObject);
    for (int frame = 0; frame < 300; ++frame) {
        world.Step();
        EXPECT_GE(sprite->color.a, 0.4f - 1e-6f);
        EXPECT_LE(sprite->color.a, 0.8f + 1e-6f) << "curve values above 1 are clamped";
        EXPECT_EQ(sprite->color.b, 0.4f);
        EXPECT_EQ(line->endColor.a, 0.25f) << "only the start colour changes";
    }
    EXPECT_GT(line->startColor.a, 0.0f);
}

TEST_F(EffectsTest, EmptyCurveListOrTooShortSpriteListEndsWithAReportedError) {
    // Created before either object wakes, so errors reported during waking and during the frames
    // after it are both caught.
    engine::LogCapture log;
    engine::GameObject* object = Held("Neon");
    Add<AlphaTweenCurveSprite>(object)->SpriteRenderer = Add<SpriteRenderer>(object);
    engine::GameObject* bulbs = Held("Bulbs");
    auto* sequence = Add<MultipleSpriteSequence>(bulbs);
    sequence->SRList = {Add<SpriteRenderer>(bulbs)};
    Wake(object);
    Wake(bulbs);
    world.Step(3);
    EXPECT_TRUE(log.Contains("AlphaTweenCurveSprite: AlphaCurveList is empty; the effect stops"));
    EXPECT_TRUE(log.Contains(
        "MultipleSpriteSequence: SRList holds no more sprites than MinSample; the effect stops"));
}

TEST_F(EffectsTest, ZeroLengthCyclesWaitAFramePerCycleInsteadOfSpinning) {
    engine::GameObject* object = Held("Neon");
    auto* sprite = Add<SpriteRenderer>(object);
    auto* neon = Add<AlphaTweenCurveSprite>(object);
    neon->SpriteRenderer = sprite;
    neon->Period = {0.0f, 0.0f};
    neon->AlphaCurveList = {Ramp()};
    engine::GameObject* bulbs = Held("Bulbs");
    auto* sequence = Add<MultipleSpriteSequence>(bulbs);
    // A range reaching from below zero up to zero covers negative durations as well as empty ones.
    // A routine that looped on them without waiting for a frame would never hand control back, so
    // the test would hang instead of failing an expectation.
    sequence->MinMaxLightUpDuration = {-1.0f, 0.0f};
    // With the minimum at 0 the two sprites exceed it, so the sequence really runs and does not
    // stop with the error for a list that is too short.
    sequence->MinSample = 0;
    sequence->SRList = {Add<SpriteRenderer>(bulbs), Add<SpriteRenderer>(bulbs)};
    Wake(object);
    Wake(bulbs);
    world.Step(30);  // returns: neither routine spins within a frame
    EXPECT_GE(engine::Time::FrameCount(), 30);
}

TEST_F(EffectsTest, SharedAlphaCurveRunsOnRealTimeWithAPhaseOffsetAndAPeriodOfOneForZero) {
    engine::GameObject* object = world.CreateObject("Windows");
    auto* a = world.CreateWith<SpriteRenderer>("A");
    auto* tween = object->AddComponent<ColorTweenMultipleSprites>();
    tween->AlphaCurve = Ramp();
    tween->PeriodTime = 0.0f;
    tween->PeriodPercentageOffset = 0.25f;
    tween->SpriteRenderers = {a};
    engine::Time::SetTimeScale(0.0);
    world.RunFor(0.5);
    EXPECT_EQ(tween->PeriodTime, 1.0f);
    // A zero period is replaced by 1, so the phase is the offset plus the real seconds, wrapped at
    // 1. At 0.5 real seconds that is 0.25 + 0.5 = 0.75. The tolerance of 0.02 is a little more
    // than one frame.
    const double phase = std::fmod(0.25 + engine::Time::RealtimeSinceStartup(), 1.0);
    EXPECT_NEAR(a->color.a, phase, 0.02) << "goes on at time scale 0";
    EXPECT_EQ(a->color.r, 255.0f) << "channels of 255 show white";
    // The time scale is set through a static function and not on an object of this test, so the
    // test puts it back itself.
    engine::Time::SetTimeScale(1.0);
}

TEST_F(EffectsTest, LightUpSequenceLightsOneToThreeOfFourSpritesAndNeverTheLast) {
    engine::GameObject* object = Held("Bulbs");
    auto* sequence = Add<MultipleSpriteSequence>(object);
    std::vector<SpriteRenderer*> bulbs;
    for (int i = 0; i < 4; ++i) {
        bulbs.push_back(world.CreateWith<SpriteRenderer>("Bulb"));
        // Starting transparent lets any alpha above 0 count as lit by the sequence.
        bulbs.back()->color.a = 0.0f;
        sequence->SRList.emplace_back(bulbs.back());
    }
    Wake(object);
    // Collects the peak number of bulbs lit together in each group. The last bulb is left out of
    // the count and has its own check on every frame, so a wrongly lit fourth bulb fails there and
    // not through this set.
    std::set<int> litCounts;
    int lit = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        world.Step();
        EXPECT_EQ(bulbs[3]->color.a, 0.0f);
        int now = 0;
        for (int i = 0; i < 3; ++i) {
            now += bulbs[static_cast<std::size_t>(i)]->color.a > 0.0f ? 1 : 0;
        }
        // A falling count means the group has passed its peak. For counts of 0, 1, 2, 1, 0 the
        // peak 2 is stored at the first drop and again, without effect, at the second. The reset
        // to 0 has to come after this, or a group going dark within one frame would be lost.
        if (now < lit) {
            litCounts.insert(lit);
        }
        lit = std::max(lit, now);
        if (now == 0) {
            lit = 0;
        }
    }
    // Equality asks for more than a range: each group size must have turned up at least once
    // within the 30 s.
    EXPECT_EQ(litCounts, (std::set<int>{1, 2, 3}));
}

TEST_F(EffectsTest, CoroutinedAlphaStaysWithinItsBoundsAndTheGraphicCopyStopsWhenDisabled) {
    engine::GameObject* object = Held("Glow");
    auto* sprite = Add<SpriteRenderer>(object);
    Add<VTL_Episode01::SpriteRendererCoroutinedAlpha>(object)->Sprite = sprite;
    engine::GameObject* banner = Held("Banner");
    auto* image = Add<engine::Image>(banner);
    auto* graphic = Add<VTL_Episode01::UIGraphicCoroutinedAlpha>(banner);
    graphic->UIGraphic = image;
    engine::GameObject* screen = Held("Screen");
    auto* picture = Add<engine::RawImage>(screen);
    Add<VTL_Episode01::UIGraphicCoroutinedAlpha>(screen)->UIGraphic = picture;
    Wake(object);
    Wake(banner);
    Wake(screen);
    for (int frame = 0; frame < 600; ++frame) {
        world.Step();
        EXPECT_GE(sprite->color.a, 0.2f - 1e-5f);
        EXPECT_LE(sprite->color.a, 0.75f + 1e-5f);
    }
    EXPECT_NE(picture->color.a, 1.0f) << "a raw image (a video's picture) fades as any graphic does";
    // Disables only the component and leaves its object active, so the frozen alpha comes from the
    // component's own handling of being disabled.
    graphic->SetEnabled(false);
    const float held = image->color.a;
    world.RunFor(1.0);
    EXPECT_EQ(image->color.a, held);
    object->GetComponent<VTL_Episode01::SpriteRendererCoroutinedAlpha>()->SetEnabled(false);
    const float glow = sprite->color.a;
    world.RunFor(1.0);
    EXPECT_NE(sprite->color.a, glow) << "the sprite copy is not stopped by disabling";
}

TEST_F(EffectsTest, WanderingElementStaysBetween192And1728OfA1920Canvas) {
    engine::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1920.0f, 1080.0f};
    engine::GameObject* bird = Held("Bird", canvas);
    auto* rect = Add<engine::RectTransform>(bird);
    // The starting x of 0 lies outside the allowed band. As the first reading comes after one
    // frame, the element must already have been placed inside by then.
    rect->position = {0, 300, 2};
    Add<VTL_Episode01::UIElementCoroutinedPosition>(bird);
    Wake(bird);
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        world.Step();
        lowest = std::min(lowest, rect->position.x);
        highest = std::max(highest, rect->position.x);
        // Stops at the first wrong frame instead of repeating the same failure up to 1200 times.
        ASSERT_EQ(rect->position.y, 300.0f);
    }
    EXPECT_GE(lowest, 192.0f);
    EXPECT_LE(highest, 1728.0f);
    // The bounds above would also hold for an element standing still inside the band. These two
    // require it to have come near both ends, which are a tenth and nine tenths of the canvas
    // width.
    EXPECT_LT(lowest, 400.0f);
    EXPECT_GT(highest, 1500.0f);
}

}  // namespace
