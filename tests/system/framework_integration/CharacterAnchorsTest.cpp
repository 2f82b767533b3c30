// Episode 1's two marked characters: their root points and the draw-order tie-break between them, as the
// system installs it into the copy's sorting-map followers.
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/SpriteRenderer.h"
#include "framework_integration/ep01/DadizCharacter.h"
#include "framework_integration/ep01/SystemSeams.h"
#include "framework_integration/ep01/VuvCharacter.h"
#include "system/framework_integration/StudioCopyWorld.h"

namespace {

using One = adventure::Ep<1>;
using Qv_Episode01::DadizCharacter;
using Qv_Episode01::VuvCharacter;

// A sorting map that gives every height order 3, so that the two characters always tie.
class AnchorWorld : public studio_test::StudioCopyWorld<One> {
public:
    // One area up to height 100 covers all the heights used here, so any difference in order comes
    // from the tie-break that Install puts in place.
    AnchorWorld() {
        Qv_Episode01::SystemSeams::Install();
        auto* map = world.CreateWith<Qv_Episode01::FrameworkSortingMap>("SortingMap");
        map->sortingAreas.push_back({100.0f, 3, "Characters"});
    }

    // A character at (0, y) with a sprite below it; its follower sorts its children when asked to.
    template <class Character>
    Character* Make(const char* name, float y, bool affectChildren = true, bool withSprite = true) {
        engine::GameObject* object = world.CreateObject(name);
        // Kept inactive until the follower, the sprite child and the character are all there, so
        // that activation finds the complete object.
        object->SetActive(false);
        object->SetPosition({0.0f, y, 0.0f});
        auto* follower = object->AddComponent<Qv_Episode01::FrameworkSortingMapFollower>();
        follower->affectChildren = affectChildren;
        if (withSprite) {
            world.CreateWith<engine::SpriteRenderer>("Sprite", object);
        }
        auto* character = object->AddComponent<Character>();
        object->SetActive(true);
        return character;
    }
    // Takes the common base class, so both kinds of character can be passed.
    static int Order(Qv_Episode01::AbstractCharacter* character) {
        return character->SpriteRenderer()->sortingOrder;
    }
};

// The offset is multiplied by the vertical scale: 1 + 0.45 = 1.45 at scale 1 and 1 + 0.9 = 1.9 at
// scale 2. Code that reads the root point right after a scale change still gets the old value
// until the next frame.
TEST(CharacterAnchorsTest, TheRootPointFollowsTheScaleFromTheNextFrame) {
    AnchorWorld copy;
    auto* dadiz = copy.Make<DadizCharacter>("Dadiz", 1.0f);
    copy.world.Step();
    EXPECT_FLOAT_EQ(dadiz->Root().y, 1.45f);
    dadiz->GetGameObject()->SetLocalScale({1.0f, 2.0f, 1.0f});
    EXPECT_FLOAT_EQ(dadiz->Root().y, 1.45f) << "the scaled offset is worked out every frame";
    copy.world.Step();
    EXPECT_FLOAT_EQ(dadiz->Root().y, 1.9f);
    EXPECT_EQ(DadizCharacter::Instance(), dadiz);
    EXPECT_EQ(VuvCharacter::Instance(), nullptr);
}

// The character in front gets order 4, one above the map's 3. In the first case both roots come to
// 0.45 (0 + 0.45 and 0.16 + 0.29) and Dadiz goes in front. In the second they are 1.0 and 0.5, so
// Vuv is lower, and in the third -1.55 and 0.29, so Dadiz is.
TEST(CharacterAnchorsTest, ATieIsBrokenInFavourOfTheLowerRootPoint) {
    struct Case {
        float dadizY;
        float vuvY;
        bool dadizInFront;
    };
    // Root points: Dadiz 0.45 above its position, Vuv 0.29.
    for (const Case c :
         {Case{0.0f, 0.16f, true}, Case{1.0f - 0.45f, 0.5f - 0.29f, false}, Case{-2.0f, 0.0f, true}}) {
        // A new world for each case keeps the previous pair of characters out of the comparison.
        AnchorWorld copy;
        auto* dadiz = copy.Make<DadizCharacter>("Dadiz", c.dadizY);
        auto* vuv = copy.Make<VuvCharacter>("Vuv", c.vuvY);
        copy.world.Step(2);
        EXPECT_EQ(AnchorWorld::Order(dadiz), c.dadizInFront ? 4 : 3) << c.dadizY << " / " << c.vuvY;
        EXPECT_EQ(AnchorWorld::Order(vuv), c.dadizInFront ? 3 : 4);
        EXPECT_EQ(vuv->SpriteRenderer()->sortingLayerName, "Characters");
    }
}

TEST(CharacterAnchorsTest, NoTieBreakWithoutBothCharactersOrWithoutChildSorting) {
    {
        AnchorWorld alone;
        auto* vuv = alone.Make<VuvCharacter>("Vuv", 0.0f);
        alone.world.Step(2);
        EXPECT_EQ(AnchorWorld::Order(vuv), 3);
    }

    AnchorWorld plain;
    auto* dadiz = plain.Make<DadizCharacter>("Dadiz", 0.0f, false);
    auto* other = plain.Make<VuvCharacter>("Vuv", 0.0f, false);
    plain.world.Step(2);
    // Only equality is checked, not the value 3, because what matters here is that neither
    // character is raised.
    EXPECT_EQ(dadiz->SpriteRenderer()->sortingOrder, other->SpriteRenderer()->sortingOrder)
        << "followers without children sorting keep the tie";
}

// Vuv keeps the plain order 3, since there is no sprite to compare it with. The error needs both
// characters: once Vuv is destroyed, the missing Dadiz sprite is no longer reported.
TEST(CharacterAnchorsTest, AMissingSpriteIsReportedEveryFrameAndAGoneCharacterIsAbsent) {
    AnchorWorld copy;
    engine::LogCapture log;
    copy.Make<DadizCharacter>("Dadiz", 0.0f, true, false);
    auto* vuv = copy.Make<VuvCharacter>("Vuv", 0.0f);
    copy.world.Step(3);
    EXPECT_GE(log.Count(engine::LogLevel::Error, "Dadiz sprite is null"), 2u);
    EXPECT_EQ(AnchorWorld::Order(vuv), 3);

    engine::Object::Destroy(vuv->GetGameObject());
    // This frame runs before the log is cleared, so a report made while Vuv is still going away
    // does not count.
    copy.world.Step();
    EXPECT_EQ(VuvCharacter::Instance(), nullptr) << "the instance reads as absent once its object is gone";
    log.Clear();
    copy.world.Step(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Dadiz sprite is null"), 0u);
}

TEST(CharacterAnchorsTest, HintLinesOfTheFrameworkSpeechAreSpokenByVuvWithItsSound) {
    AnchorWorld copy;
    auto* vuv = copy.Make<VuvCharacter>("Vuv", 0.0f);
    auto* voice = copy.world.CreateWith<Qv_Episode01::FrameworkSound>("Voice", vuv->GetGameObject());
    // This component sits on the same object as VuvCharacter, which is how the expected speaker
    // relates to the character instance.
    auto* vuvCharacter = vuv->GetGameObject()->AddComponent<Qv_Episode01::FrameworkCharacter>();
    auto* other = copy.world.CreateWith<Qv_Episode01::FrameworkCharacter>("Dadiz");
    auto* list = copy.world.CreateWith<Qv_Episode01::FrameworkActionList>("Hint");
    auto* speech = copy.Add<Qv_Episode01::FrameworkSpeechAction>(*list);
    // Starts with the wrong speaker, so that the check shows the hint replacing it.
    speech->speaker = other;
    speech->messageText = "Try the lamp.";
    speech->isHint = true;
    list->Interact();
    EXPECT_EQ(speech->speaker.Get(), vuvCharacter);
    EXPECT_EQ(speech->soundObject.Get(), voice);
    EXPECT_TRUE(voice->IsPlaying());

    // The hint run wrote Vuv and the voice into the action itself, so both fields are put back
    // before the plain line is tried.
    speech->isHint = false;
    speech->speaker = other;
    speech->soundObject.Reset();
    list->Interact();
    EXPECT_EQ(speech->speaker.Get(), other) << "a plain line keeps its speaker";
}

}  // namespace
