/*
 * Checks the cocktail puzzle on two levels: recipe comparison on plain values, and the bar logic
 * inside the loaded demo scene. The scene tests press canvas buttons, then read the outcome from
 * the scene's sprites, its sound counts and the local variables, which are addressed by number.
 * The same variables are the bar's saved state, so the restore tests write them first, add a
 * second logic component and step the world to let it read them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoSceneFixture.h"
#include "engine/AudioSource.h"
#include "engine/LogCapture.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "episodes/minigames/ep04/CocktailBarMinigameCoreLogic.h"

namespace {

using Glass = CocktailGlassType;
using Ingredient = CocktailIngredient;

// The defaults describe the strict recipe: its own glass and exactly the listed ingredients. A
// case has to ask for the looser rules by flag.
Cocktail Recipe(std::vector<Ingredient> ingredients, Glass glass, bool anyGlass = false,
                bool minOne = false) {
    Cocktail recipe;
    recipe.CocktailIngredients = std::move(ingredients);
    recipe.GlassType = glass;
    recipe.IsAnyGlassType = anyGlass;
    recipe.IsMinOneMaxUnlimited = minOne;
    return recipe;
}

TEST(CocktailRecipeTest, ComparesContentOrderGlassAndRepeats) {
    using enum CocktailIngredient;
    struct Case {
        const char* label;
        Cocktail recipe;
        std::vector<Ingredient> shaker;
        Glass glass;
        bool orderMatters;
        bool matches;
    };
    // The cases work in contrasting pairs. BlueHoney with CarrotJuice twice matches the
    // two-ingredient recipe when repeats are allowed and fails when they are not, while
    // CarrotJuice twice fails although the count of two is right, because BlueHoney is absent.
    const Case cases[] = {
        {"any order",
         Recipe({BlueHoney, CarrotJuice}, Glass::Bucket),
         {CarrotJuice, BlueHoney},
         Glass::Bucket,
         false,
         true},
        {"order kept",
         Recipe({BlueHoney, CarrotJuice}, Glass::Bucket),
         {CarrotJuice, BlueHoney},
         Glass::Bucket,
         true,
         false},
        {"same order",
         Recipe({BlueHoney, CarrotJuice}, Glass::Bucket),
         {BlueHoney, CarrotJuice},
         Glass::Bucket,
         true,
         true},
        {"repeats allowed",
         Recipe({CarrotJuice, BlueHoney}, Glass::Bucket, false, true),
         {BlueHoney, CarrotJuice, CarrotJuice},
         Glass::Bucket,
         false,
         true},
        {"three is not two",
         Recipe({CarrotJuice, BlueHoney}, Glass::Bucket),
         {BlueHoney, CarrotJuice, CarrotJuice},
         Glass::Bucket,
         false,
         false},
        {"twice the same is not both",
         Recipe({CarrotJuice, BlueHoney}, Glass::Bucket),
         {CarrotJuice, CarrotJuice},
         Glass::Bucket,
         false,
         false},
        {"wrong glass",
         Recipe({CarrotJuice}, Glass::MartiniGlass),
         {CarrotJuice},
         Glass::Bucket,
         false,
         false},
        {"any glass",
         Recipe({CarrotJuice}, Glass::MartiniGlass, true),
         {CarrotJuice},
         Glass::None,
         false,
         true},
    };
    for (const Case& c : cases) {
        // Each case gets its own copy because the comparison can rewrite the vector it is given,
        // as the next test shows.
        std::vector<Ingredient> shaker = c.shaker;
        EXPECT_EQ(c.recipe.IsEqualTo(shaker, c.glass, c.orderMatters), c.matches) << c.label;
    }
}

TEST(CocktailRecipeTest, ARepeatsRecipeLeavesTheShakerSortedForTheRecipesAfterIt) {
    using enum CocktailIngredient;
    std::vector<Ingredient> shaker{BlueHoney, CarrotJuice, CarrotJuice};
    // The bucket is the wrong glass for this recipe, so the result is false, yet the shaker is
    // still rewritten. The side effect does not depend on a match.
    EXPECT_FALSE(Recipe({CarrotJuice, BlueHoney}, Glass::MartiniGlass, false, true)
                     .IsEqualTo(shaker, Glass::Bucket, false));
    EXPECT_EQ(shaker, (std::vector<Ingredient>{CarrotJuice, BlueHoney}));
    // Order is ignored here, but the count is not: with the original three entries this strict
    // two-ingredient recipe would fail. It matches only because the call before it left two.
    EXPECT_TRUE(Recipe({BlueHoney, CarrotJuice}, Glass::Bucket).IsEqualTo(shaker, Glass::Bucket, false))
        << "the next recipe sees the de-duplicated content";
    EXPECT_EQ(CocktailNameText(CocktailName::TheVuv), "TheVuv");
    EXPECT_EQ(CocktailNameText(CocktailName::FailedCocktail), "FailedCocktail");
}

class CocktailBarTest : public episodes_test::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        Open("vtl_ep04_scenes", "[Ep04] Cocktail Bar");
        // An ASSERT inside Open returns from Open alone, so the failure has to be checked here
        // before anything is looked up in a scene that may not have loaded.
        if (HasFatalFailure()) {
            return;
        }
        bar = Get<CocktailBarMinigameCoreLogic>("Bar/BarLogic");
        variables = Qv_Episode04::FrameworkServiceLocator::LocalVariables();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(variables, nullptr);
    }
    void Click(const std::string& path) {
        // A press that returns false fails the test and names the button. The assertion leaves
        // only this helper; the test body carries on.
        ASSERT_TRUE(Get<engine::Button>("Canvas/" + path)->Press()) << path;
    }
    std::string GlassSprite() const { return Get<engine::SpriteRenderer>("Bar/Glass")->sprite; }
    // A glass that has been taken is inactive on the shelf, so false means it is in hand.
    bool Shelf(const std::string& glass) const {
        return Object("Bar/Shelf/" + glass + "Glass")->ActiveSelf();
    }
    int Plays(const std::string& sound) const {
        return Get<engine::AudioSource>("Bar/Sounds/" + sound)->PlayCount();
    }

    CocktailBarMinigameCoreLogic* bar = nullptr;
    Qv_Episode04::FrameworkLocalVariables* variables = nullptr;
};

TEST_F(CocktailBarTest, TheOrderIsMixedFromItsIngredientsInItsGlass) {
    Click("Ingredients/CarrotJuice");
    Click("Ingredients/SparklingOrange");
    Click("Ingredients/RareCandy");
    EXPECT_EQ(Get<engine::SpriteRenderer>("Bar/Shaker")->sprite, "ShakerFilled");
    // Variable 4 tells whether the shaker holds anything, and variable 6 counts the carrot juice
    // in it.
    EXPECT_TRUE(variables->GetBooleanValue(4));
    EXPECT_EQ(variables->GetIntegerValue(6), 1);
    EXPECT_EQ(variables->GetIntegerValue(9), 1);
    Click("Glasses/TakeHurricane");
    EXPECT_FALSE(Shelf("Hurricane"));
    EXPECT_TRUE(Object("Bar/Glass")->ActiveSelf());
    EXPECT_EQ(GlassSprite(), "GlassHurricaneEmpty");
    // Variable 5 holds the glass choice as a pop-up whose label is a number, and variable 3 tells
    // whether a glass is in hand.
    EXPECT_EQ(variables->GetPopUpText(5), "1");
    EXPECT_TRUE(variables->GetBooleanValue(3));
    Click("Shake");
    EXPECT_EQ(variables->GetStringValue(2), "SixOnTheBeach");
    EXPECT_EQ(GlassSprite(), "CocktailSixOnTheBeach");
    EXPECT_EQ(Plays("Correct"), 1);
    EXPECT_EQ(Get<engine::Text>("Canvas/Reply")->text, "Vuv: \"Now that is a Six on the Beach.\"");
    // Shaking empties the ingredient list at once, but the stored counters keep their values until
    // Serve. Between the two steps the list and the variables disagree on purpose.
    EXPECT_TRUE(bar->ShakerIngredients.empty());
    EXPECT_EQ(variables->GetIntegerValue(6), 1) << "the counters wait for the bar's reset";
    Click("Serve");
    EXPECT_EQ(GlassSprite(), "GlassHurricaneEmpty");
    EXPECT_EQ(variables->GetIntegerValue(6), 0);
    EXPECT_FALSE(variables->GetBooleanValue(4));
    EXPECT_EQ(variables->GetStringValue(2), "SixOnTheBeach") << "the name stays for the scene's lists";
}

TEST_F(CocktailBarTest, NoMatchGivesTheFailedCocktailOfTheGlassInHand) {
    // One ingredient alone fits no recipe of the scene. The name is the general FailedCocktail,
    // while the picture still depends on the glass.
    Click("Ingredients/Mudflower");
    Click("Glasses/TakeHurricane");
    Click("Shake");
    EXPECT_EQ(variables->GetStringValue(2), "FailedCocktail");
    EXPECT_EQ(GlassSprite(), "FailedHurricane");
    EXPECT_EQ(Plays("Wrong"), 1);
    EXPECT_EQ(Plays("Correct"), 0);
    EXPECT_FALSE(Get<engine::Button>("Canvas/Serve")->IsInteractable()) << "the scene only serves the order";
}

TEST_F(CocktailBarTest, SwappingAndReturningGlassesRunsTheShelfListsInOrder) {
    Click("Glasses/TakeMartini");
    // Taking a second glass without putting the first one back makes the bar return the martini
    // glass itself. The variables must end with the bucket's values, "3" and true, not with the
    // empty-hand values "4" and false that PutBack leaves below.
    Click("Glasses/TakeBucket");
    EXPECT_TRUE(Shelf("Martini")) << "the martini glass went back";
    EXPECT_FALSE(Shelf("Bucket"));
    EXPECT_EQ(variables->GetPopUpText(5), "3");
    EXPECT_TRUE(variables->GetBooleanValue(3));
    EXPECT_EQ(bar->SelectedGlassType, Glass::Bucket);
    Click("Glasses/PutBack");
    EXPECT_TRUE(Shelf("Bucket"));
    EXPECT_FALSE(Object("Bar/Glass")->ActiveSelf());
    EXPECT_EQ(variables->GetPopUpText(5), "4");
    EXPECT_FALSE(variables->GetBooleanValue(3));
    EXPECT_EQ(bar->SelectedGlassType, Glass::None);
    bar->SelectGlassType(Glass::None);
    EXPECT_EQ(bar->SelectedGlassType, Glass::None) << "None takes no glass";
}

TEST_F(CocktailBarTest, TheVuvShowsPerGlassAndLogsWithoutOne) {
    engine::LogCapture log;
    for (const char* ingredient : {"RareCandy", "Mudflower", "DFuq", "BlueHoney"}) {
        Click(std::string("Ingredients/") + ingredient);
    }
    Click("Glasses/TakeHighball");
    Click("Shake");
    EXPECT_EQ(GlassSprite(), "TheVuvHighball");
    EXPECT_EQ(Plays("Correct"), 1) << "the Vuv counts as correct";
    // These calls go straight to the logic, without a button. The Vuv has a picture per glass, so
    // with no glass in hand the sprite name becomes empty and the message is logged as Info, not
    // as an error.
    bar->SelectActiveGlass();
    bar->SetCocktailGlassSprite();
    EXPECT_EQ(GlassSprite(), "");
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "ERROR 11223344 VUV COCKTAIL"));
}

TEST_F(CocktailBarTest, ResetBeforeTheFirstCocktailDoesNothing) {
    Click("Ingredients/CarrotJuice");
    // No cocktail has been made yet, so the reset must leave the carrot juice counter and the
    // filled flag as they are.
    bar->ResetBar();
    EXPECT_EQ(variables->GetIntegerValue(6), 1);
    EXPECT_TRUE(variables->GetBooleanValue(4));
}

TEST_F(CocktailBarTest, TheShakerAndGlassComeBackFromTheStoredVariablesInIngredientOrder) {
    // Each counter is expanded into that many entries, in ascending order of the variable numbers:
    // 2 in variable 6 and 1 in variable 13 give carrot juice twice, then crushed ice.
    variables->SetIntegerValue(6, 2);
    variables->SetIntegerValue(13, 1);
    variables->SetPopUpValue(5, 2);
    auto* again = Object("Bar")->AddComponent<CocktailBarMinigameCoreLogic>();
    // The references must be set before the step, because the restore draws the stored glass
    // through them.
    again->ShakerSpriteRenderer = bar->ShakerSpriteRenderer;
    again->GlassSpriteRenderer = bar->GlassSpriteRenderer;
    again->GlassGraphicsList = bar->GlassGraphicsList;
    again->FilledShakerSprite = "ShakerFilled";
    world.Step();
    EXPECT_EQ(
        again->ShakerIngredients,
        (std::vector<Ingredient>{Ingredient::CarrotJuice, Ingredient::CarrotJuice, Ingredient::CrushedIce}));
    EXPECT_TRUE(variables->GetBooleanValue(4));
    EXPECT_EQ(again->SelectedGlassType, Glass::HighballGlass);
    EXPECT_EQ(GlassSprite(), "GlassHighballEmpty");

    for (int id = 6; id <= 15; ++id) {
        variables->SetIntegerValue(id, 0);
    }
    // The flag is deliberately stale: it says filled while the counters 6 to 15 are zero. The
    // restore goes by the counters and corrects it.
    variables->SetBooleanValue(4, true);
    auto* empty = Object("Bar")->AddComponent<CocktailBarMinigameCoreLogic>();
    world.Step();
    EXPECT_TRUE(empty->ShakerIngredients.empty());
    EXPECT_FALSE(variables->GetBooleanValue(4));
}

TEST_F(CocktailBarTest, BadStoredDataAndAnEmptyRecipeListAreReportedNotFollowed) {
    engine::LogCapture log;
    // A count is normally expanded into single entries, so one this large must be refused as a
    // whole instead of filling memory.
    variables->SetIntegerValue(7, 2000000000);
    // Replacing the labels makes value 0 select a text that cannot be read as a glass number.
    variables->GetVariable(5)->popUps = {"martini"};
    variables->SetPopUpValue(5, 0);
    auto* restored = Object("Bar")->AddComponent<CocktailBarMinigameCoreLogic>();
    world.Step();
    EXPECT_TRUE(restored->ShakerIngredients.empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "CocktailBarMinigameCoreLogic: the shaker counter 7 holds "
                        "2000000000; the shaker is restored with none of it"));
    EXPECT_EQ(restored->SelectedGlassType, Glass::None);
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error,
                "CocktailBarMinigameCoreLogic: the glass choice \"martini\" is not a glass number; no glass "
                "is in hand"));

    // This component was given no recipes and no failed cocktails, so creating finds nothing to
    // fall back on and the current cocktail stays unset.
    restored->AddCarrotJuice();
    restored->CreateCocktail();
    EXPECT_FALSE(restored->CurrentCocktail().has_value());
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error,
                "CocktailBarMinigameCoreLogic: no recipe matches the shaker and the scene has no failed "
                "cocktail for the glass in hand; nothing is made"));
    // With no cocktail made and no references assigned, these calls must simply return. The carrot
    // juice added above is still the one entry in the shaker.
    restored->SetCocktailGlassSprite();
    restored->PlayShakerAudio();
    restored->ResetBar();
    EXPECT_EQ(restored->ShakerIngredients.size(), 1u) << "nothing was made, so nothing is reset";
}

}  // namespace
