#pragma once

#include <optional>
#include <string>
#include <vector>

#include "adventure/Episode04.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "episodes/minigames/ep04/Cocktail.h"

// The bar of episode 4: ingredients go into the shaker, a glass comes off the shelf, and shaking
// turns both into a cocktail of the recipe list or into the failed cocktail of that glass. The name
// goes to the framework as scene-local text 2; the shaker counters, the glass and the filled flag
// live in scene-local variables too, so the bar comes back as it was.
class CocktailBarMinigameCoreLogic : public engine::Component {
public:
    // Scene-local variables of episode 4's framework copy.
    static constexpr int kCocktailNameVariable = 2;
    static constexpr int kGlassInHandVariable = 3;
    static constexpr int kShakerFilledVariable = 4;
    static constexpr int kGlassTypeVariable = 5;
    // Counter of ingredient i: 6 + i.
    static constexpr int kFirstIngredientCounter = 6;
    static constexpr int kIngredientCount = 10;
    // A stored counter above this is taken as damaged data, not as that many ingredients.
    static constexpr int kMaxRestoredPerIngredient = 64;

    engine::Ref<engine::AudioSource> CorrectCocktailSFX;
    engine::Ref<engine::AudioSource> WrongCocktailSFX;
    std::vector<Cocktail> Cocktails;
    std::vector<Cocktail> FailedCocktails;
    std::vector<CocktailIngredient> ShakerIngredients;
    CocktailGlassType SelectedGlassType = CocktailGlassType::None;
    bool IsOrderImportant = false;
    engine::Ref<engine::SpriteRenderer> GlassSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> ShakerSpriteRenderer;
    std::string EmptyShakerSprite;
    std::string FilledShakerSprite;
    std::string VuvCocktailSpriteMartiniGlass;
    std::string VuvCocktailSpriteHhricaneGlass;
    std::string VuvCocktailSpriteHighballGlass;
    std::string VuvCocktailSpriteBucketGlass;
    engine::Ref<Qv_Episode04::FrameworkActionList> DisableGlassTypeMartini;
    engine::Ref<Qv_Episode04::FrameworkActionList> DisableGlassTypeHurricane;
    engine::Ref<Qv_Episode04::FrameworkActionList> DisableGlassTypeHighball;
    engine::Ref<Qv_Episode04::FrameworkActionList> DisableGlassTypeBucket;
    engine::Ref<Qv_Episode04::FrameworkActionList> EnableGlassTypeMartini;
    engine::Ref<Qv_Episode04::FrameworkActionList> EnableGlassTypeHurricane;
    engine::Ref<Qv_Episode04::FrameworkActionList> EnableGlassTypeHighball;
    engine::Ref<Qv_Episode04::FrameworkActionList> EnableGlassTypeBucket;
    engine::Ref<Qv_Episode04::FrameworkActionList> DisableActiveGlass;
    engine::Ref<Qv_Episode04::FrameworkActionList> EnableActiveGlass;
    std::vector<GlassGraphics> GlassGraphicsList;

    static void RegisterType();

    void AddCarrotJuice() { Add(CocktailIngredient::CarrotJuice); }
    void AddDfaq() { Add(CocktailIngredient::DFuq); }
    void AddDestiledPlush() { Add(CocktailIngredient::DestilledPlush); }
    void AddSparklingOrange() { Add(CocktailIngredient::SparklingOrange); }
    void AddRareCandy() { Add(CocktailIngredient::RareCandy); }
    void AddBlueHoney() { Add(CocktailIngredient::BlueHoney); }
    void AddMudflower() { Add(CocktailIngredient::Mudflower); }
    void AddIce1() { Add(CocktailIngredient::CrushedIce); }
    void AddIce2() { Add(CocktailIngredient::CubedIce); }
    void AddIce3() { Add(CocktailIngredient::ShardIce); }
    void IncrementLocalIntVar(int varId);
    void ResetLocalIntVar(int varId);
    void SelectGlassTypeMartini() { SelectGlassType(CocktailGlassType::MartiniGlass); }
    void SelectGlassTypeHurricane() { SelectGlassType(CocktailGlassType::HurricaneGlass); }
    void SelectGlassTypeHighball() { SelectGlassType(CocktailGlassType::HighballGlass); }
    void SelectGlassTypeBucket() { SelectGlassType(CocktailGlassType::Bucket); }
    // None or any other value does nothing.
    void SelectGlassType(CocktailGlassType type);
    void SelectActiveGlass();
    void CreateCocktail();
    void SetCocktailGlassSprite();
    void PlayShakerAudio();
    void ResetBar();

    const std::optional<Cocktail>& CurrentCocktail() const { return _currentCocktail; }

protected:
    void Start() override;

private:
    void Add(CocktailIngredient ingredient);
    void ShowEmptyGlass(CocktailGlassType type);
    // The shelf lists of a glass: taking it off, putting it back.
    const engine::Ref<Qv_Episode04::FrameworkActionList>* DisableList(CocktailGlassType type) const;
    const engine::Ref<Qv_Episode04::FrameworkActionList>* EnableList(CocktailGlassType type) const;
    void ReturnGlassInHand();

    std::optional<Cocktail> _currentCocktail;
};
