/*
 * Runs the bar from the shaker and the glass in hand to a finished cocktail, mirroring its state
 * into scene-local variables. Start rebuilds the shaker and the glass from those variables; the
 * add and select operations then change them. CreateCocktail matches both against the recipes and
 * keeps a copy of the result, which the sprite, sound and reset operations read, so they do
 * nothing before a cocktail has been made. The glass in hand must still be selected when the
 * cocktail is made and shown, since both steps depend on it.
 */
#include "episodes/minigames/ep04/CocktailBarMinigameCoreLogic.h"

#include <array>
#include <charconv>

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/TypeBuilder.h"

namespace {

using Locator = Qv_Episode04::FrameworkServiceLocator;

// Accepts a null pointer as well as an empty reference, so the result of DisableList or EnableList
// can be passed on unchecked.
void Run(const engine::Ref<Qv_Episode04::FrameworkActionList>* list) {
    if (list != nullptr) {
        if (Qv_Episode04::FrameworkActionList* running = list->Get()) {
            running->Interact();
        }
    }
}

// Guards the array lookups in DisableList and EnableList: None and numbers cast from outside the
// enum are rejected before they become an index.
bool IsGlass(CocktailGlassType type) {
    return type == CocktailGlassType::MartiniGlass || type == CocktailGlassType::HurricaneGlass ||
           type == CocktailGlassType::HighballGlass || type == CocktailGlassType::Bucket;
}

}  // namespace

// ShakerIngredients and _currentCocktail are not registered: Start refills the first from the
// counters, and the second stays empty until CreateCocktail succeeds.
void CocktailBarMinigameCoreLogic::RegisterType() {
    using engine::TypeRegistry;
    TypeRegistry::Struct<Cocktail>("Cocktail")
        .Field("GlassSprite", &Cocktail::GlassSprite)
        .Field("EmptyGlassSprite", &Cocktail::EmptyGlassSprite)
        .Field("Name", &Cocktail::Name)
        .Field("CocktailIngredients", &Cocktail::CocktailIngredients)
        .Field("IsMinOneMaxUnlimited", &Cocktail::IsMinOneMaxUnlimited)
        .Field("IsAnyGlassType", &Cocktail::IsAnyGlassType)
        .Field("GlassType", &Cocktail::GlassType);
    TypeRegistry::Struct<GlassGraphics>("GlassGraphics")
        .Field("GlassType", &GlassGraphics::GlassType)
        .Field("EmptyGlassSprite", &GlassGraphics::EmptyGlassSprite)
        .Field("FailedGlassSprite", &GlassGraphics::FailedGlassSprite);
    using C = CocktailBarMinigameCoreLogic;
    TypeRegistry::Component<C>("CocktailBarMinigameCoreLogic")
        .Field("CorrectCocktailSFX", &C::CorrectCocktailSFX)
        .Field("WrongCocktailSFX", &C::WrongCocktailSFX)
        .Field("Cocktails", &C::Cocktails)
        .Field("FailedCocktails", &C::FailedCocktails)
        .Field("SelectedGlassType", &C::SelectedGlassType)
        .Field("IsOrderImportant", &C::IsOrderImportant)
        .Field("GlassSpriteRenderer", &C::GlassSpriteRenderer)
        .Field("ShakerSpriteRenderer", &C::ShakerSpriteRenderer)
        .Field("EmptyShakerSprite", &C::EmptyShakerSprite)
        .Field("FilledShakerSprite", &C::FilledShakerSprite)
        .Field("VuvCocktailSpriteMartiniGlass", &C::VuvCocktailSpriteMartiniGlass)
        .Field("VuvCocktailSpriteHhricaneGlass", &C::VuvCocktailSpriteHhricaneGlass)
        .Field("VuvCocktailSpriteHighballGlass", &C::VuvCocktailSpriteHighballGlass)
        .Field("VuvCocktailSpriteBucketGlass", &C::VuvCocktailSpriteBucketGlass)
        .Field("DisableGlassTypeMartini", &C::DisableGlassTypeMartini)
        .Field("DisableGlassTypeHurricane", &C::DisableGlassTypeHurricane)
        .Field("DisableGlassTypeHighball", &C::DisableGlassTypeHighball)
        .Field("DisableGlassTypeBucket", &C::DisableGlassTypeBucket)
        .Field("EnableGlassTypeMartini", &C::EnableGlassTypeMartini)
        .Field("EnableGlassTypeHurricane", &C::EnableGlassTypeHurricane)
        .Field("EnableGlassTypeHighball", &C::EnableGlassTypeHighball)
        .Field("EnableGlassTypeBucket", &C::EnableGlassTypeBucket)
        .Field("DisableActiveGlass", &C::DisableActiveGlass)
        .Field("EnableActiveGlass", &C::EnableActiveGlass)
        .Field("GlassGraphicsList", &C::GlassGraphicsList)
        .Operation("AddCarrotJuice", &C::AddCarrotJuice)
        .Operation("AddDfaq", &C::AddDfaq)
        .Operation("AddDestiledPlush", &C::AddDestiledPlush)
        .Operation("AddSparklingOrange", &C::AddSparklingOrange)
        .Operation("AddRareCandy", &C::AddRareCandy)
        .Operation("AddBlueHoney", &C::AddBlueHoney)
        .Operation("AddMudflower", &C::AddMudflower)
        .Operation("AddIce1", &C::AddIce1)
        .Operation("AddIce2", &C::AddIce2)
        .Operation("AddIce3", &C::AddIce3)
        .Operation("IncrementLocalIntVar", &C::IncrementLocalIntVar)
        .Operation("ResetLocalIntVar", &C::ResetLocalIntVar)
        .Operation("SelectGlassTypeMartini", &C::SelectGlassTypeMartini)
        .Operation("SelectGlassTypeHurricane", &C::SelectGlassTypeHurricane)
        .Operation("SelectGlassTypeHighball", &C::SelectGlassTypeHighball)
        .Operation("SelectGlassTypeBucket", &C::SelectGlassTypeBucket)
        .Operation("SelectGlassType", &C::SelectGlassType)
        .Operation("SelectActiveGlass", &C::SelectActiveGlass)
        .Operation("CreateCocktail", &C::CreateCocktail)
        .Operation("SetCocktailGlassSprite", &C::SetCocktailGlassSprite)
        .Operation("PlayShakerAudio", &C::PlayShakerAudio)
        .Operation("ResetBar", &C::ResetBar);
}

void CocktailBarMinigameCoreLogic::Start() {
    ShakerIngredients.clear();
    auto* variables = Locator::LocalVariables();
    if (variables != nullptr) {
        for (int i = 0; i < kIngredientCount; ++i) {
            int count = variables->GetIntegerValue(kFirstIngredientCounter + i);
            // Bounds the refill loop below: 64 is still restored, while 65 or -1 is logged and
            // counts as zero. The stored counter itself is not corrected.
            if (count < 0 || count > kMaxRestoredPerIngredient) {
                engine::Log::Error("CocktailBarMinigameCoreLogic: the shaker counter " +
                                       engine::FormatInt(kFirstIngredientCounter + i) + " holds " +
                                       engine::FormatInt(count) + "; the shaker is restored with none of it",
                                   GetGameObject());
                count = 0;
            }
            for (int n = 0; n < count; ++n) {
                // Ingredients come back grouped by number, not in the order they were poured: two
                // of ingredient 0 and one of ingredient 5 give 0, 0, 5.
                Add(static_cast<CocktailIngredient>(i));
            }
        }
        // Add has already set the flag if anything was restored, so only an empty shaker needs it
        // written, to clear a stored true.
        if (ShakerIngredients.empty()) {
            variables->SetBooleanValue(kShakerFilledVariable, false);
        }
    }
    const std::string choice =
        variables != nullptr ? variables->GetPopUpText(kGlassTypeVariable) : std::string();
    int glass = static_cast<int>(CocktailGlassType::None);
    const auto [end, error] = std::from_chars(choice.data(), choice.data() + choice.size(), glass);
    // The whole text must be a number from 0 to 4: "3" selects the bucket, while "3x" fails on the
    // leftover character and "9" on the range. Without variables the text is empty, which fails to
    // parse too, so the bar starts with None.
    if (error != std::errc() || end != choice.data() + choice.size() || glass < 0 ||
        glass > static_cast<int>(CocktailGlassType::None)) {
        engine::Log::Error("CocktailBarMinigameCoreLogic: the glass choice \"" + choice +
                               "\" is not a glass number; no glass is in hand",
                           GetGameObject());
        glass = static_cast<int>(CocktailGlassType::None);
    }
    SelectedGlassType = static_cast<CocktailGlassType>(glass);
    ShowEmptyGlass(SelectedGlassType);
}

// Leaves the ingredient counters alone, which lets Start replay them through here without counting
// twice. A counter is raised separately, through IncrementLocalIntVar.
void CocktailBarMinigameCoreLogic::Add(CocktailIngredient ingredient) {
    ShakerIngredients.push_back(ingredient);
    if (auto* variables = Locator::LocalVariables()) {
        variables->SetBooleanValue(kShakerFilledVariable, true);
    }
    if (engine::SpriteRenderer* shaker = ShakerSpriteRenderer.Get()) {
        shaker->sprite = FilledShakerSprite;
    }
}

// Takes the variable's own number, not the ingredient's: ingredient 5 is counted in variable 6 + 5
// = 11.
void CocktailBarMinigameCoreLogic::IncrementLocalIntVar(int varId) {
    if (auto* variables = Locator::LocalVariables()) {
        variables->SetIntegerValue(varId, variables->GetIntegerValue(varId) + 1);
    }
}

void CocktailBarMinigameCoreLogic::ResetLocalIntVar(int varId) {
    if (auto* variables = Locator::LocalVariables()) {
        variables->SetIntegerValue(varId, 0);
    }
}

void CocktailBarMinigameCoreLogic::ShowEmptyGlass(CocktailGlassType type) {
    engine::SpriteRenderer* glass = GlassSpriteRenderer.Get();
    if (glass == nullptr) {
        return;
    }
    // Cleared first, so a type with no entry in the list, which may be None, shows no picture
    // instead of the previous glass. The first entry for a type wins.
    glass->sprite.clear();
    for (const GlassGraphics& graphics : GlassGraphicsList) {
        if (graphics.GlassType == type) {
            glass->sprite = graphics.EmptyGlassSprite;
            return;
        }
    }
}

const engine::Ref<Qv_Episode04::FrameworkActionList>* CocktailBarMinigameCoreLogic::DisableList(
    CocktailGlassType type) const {
    using C = CocktailBarMinigameCoreLogic;
    // Indexed by the enum value, so the order must follow CocktailGlassType from MartiniGlass to
    // Bucket; EnableList relies on the same order.
    static constexpr std::array kLists{&C::DisableGlassTypeMartini, &C::DisableGlassTypeHurricane,
                                       &C::DisableGlassTypeHighball, &C::DisableGlassTypeBucket};
    return IsGlass(type) ? &(this->*kLists[static_cast<std::size_t>(type)]) : nullptr;
}

const engine::Ref<Qv_Episode04::FrameworkActionList>* CocktailBarMinigameCoreLogic::EnableList(
    CocktailGlassType type) const {
    using C = CocktailBarMinigameCoreLogic;
    static constexpr std::array kLists{&C::EnableGlassTypeMartini, &C::EnableGlassTypeHurricane,
                                       &C::EnableGlassTypeHighball, &C::EnableGlassTypeBucket};
    return IsGlass(type) ? &(this->*kLists[static_cast<std::size_t>(type)]) : nullptr;
}

// Reads SelectedGlassType, so callers must run it before they overwrite that field. With None in
// hand there is no list and nothing happens.
void CocktailBarMinigameCoreLogic::ReturnGlassInHand() {
    Run(EnableList(SelectedGlassType));
}

// Swaps the glass in hand. With a martini glass in hand and the bucket chosen, the bucket's
// disable list runs first, then the martini glass's enable list, and only then does
// SelectedGlassType become Bucket.
void CocktailBarMinigameCoreLogic::SelectGlassType(CocktailGlassType type) {
    if (!IsGlass(type)) {
        return;
    }
    Run(DisableList(type));
    ReturnGlassInHand();
    ShowEmptyGlass(type);
    if (auto* variables = Locator::LocalVariables()) {
        // Start parses this same variable to bring the glass back, so the enum numbers are part of
        // the stored state.
        variables->SetPopUpValue(kGlassTypeVariable, static_cast<int>(type));
    }
    SelectedGlassType = type;
    Run(&EnableActiveGlass);
    if (auto* variables = Locator::LocalVariables()) {
        variables->SetBooleanValue(kGlassInHandVariable, true);
    }
}

// Puts the glass in hand back without taking another. The shelf list is chosen from the old
// selection, so None is written after it has run.
void CocktailBarMinigameCoreLogic::SelectActiveGlass() {
    Run(&DisableActiveGlass);
    ReturnGlassInHand();
    SelectedGlassType = CocktailGlassType::None;
    if (auto* variables = Locator::LocalVariables()) {
        variables->SetPopUpValue(kGlassTypeVariable, static_cast<int>(CocktailGlassType::None));
        variables->SetBooleanValue(kGlassInHandVariable, false);
    }
}

// The first matching recipe wins, so the order of Cocktails matters. If none matches, the failed
// cocktail is chosen by glass alone; if that is absent too, the method returns with the stored
// name and the previous cocktail unchanged.
void CocktailBarMinigameCoreLogic::CreateCocktail() {
    const Cocktail* made = nullptr;
    for (const Cocktail& recipe : Cocktails) {
        // The check may shrink the shaker for the recipes that follow: if a recipe with
        // IsMinOneMaxUnlimited sees 5, 0, 5, it leaves 0, 5, and a later recipe with three
        // ingredients can no longer match.
        if (recipe.IsEqualTo(ShakerIngredients, SelectedGlassType, IsOrderImportant)) {
            made = &recipe;
            break;
        }
    }
    if (made == nullptr) {
        for (const Cocktail& failed : FailedCocktails) {
            if (failed.GlassType == SelectedGlassType) {
                made = &failed;
                break;
            }
        }
    }
    if (made == nullptr) {
        engine::Log::Error(
            "CocktailBarMinigameCoreLogic: no recipe matches the shaker and the scene has no failed "
            "cocktail for the glass in hand; nothing is made",
            GetGameObject());
        return;
    }
    if (auto* variables = Locator::LocalVariables()) {
        variables->SetStringValue(kCocktailNameVariable, std::string(CocktailNameText(made->Name)));
    }
    // Copied because the pointer leads into a recipe vector; later changes to the lists do not
    // reach the finished cocktail.
    _currentCocktail = *made;
    // Only the list is emptied. The counters and the filled flag stay until ResetBar, so a Start
    // before that would refill the shaker from them.
    ShakerIngredients.clear();
}

// Most recipes bring their own picture, but TheVuv takes one from the glass in hand, so this has
// to run before SelectActiveGlass sets the selection to None.
void CocktailBarMinigameCoreLogic::SetCocktailGlassSprite() {
    engine::SpriteRenderer* glass = GlassSpriteRenderer.Get();
    if (!_currentCocktail || glass == nullptr) {
        return;
    }
    if (_currentCocktail->Name != CocktailName::TheVuv) {
        glass->sprite = _currentCocktail->GlassSprite;
        return;
    }
    switch (SelectedGlassType) {
        case CocktailGlassType::MartiniGlass:
            glass->sprite = VuvCocktailSpriteMartiniGlass;
            break;
        case CocktailGlassType::HurricaneGlass:
            glass->sprite = VuvCocktailSpriteHhricaneGlass;
            break;
        case CocktailGlassType::HighballGlass:
            glass->sprite = VuvCocktailSpriteHighballGlass;
            break;
        case CocktailGlassType::Bucket:
            glass->sprite = VuvCocktailSpriteBucketGlass;
            break;
        case CocktailGlassType::None:
            glass->sprite.clear();
            engine::Log::Info("ERROR 11223344 VUV COCKTAIL");
            break;
    }
}

// Only the name FailedCocktail picks the wrong-cocktail sound; any other result, TheVuv included,
// plays the correct one.
void CocktailBarMinigameCoreLogic::PlayShakerAudio() {
    if (!_currentCocktail) {
        return;
    }
    const auto& source =
        _currentCocktail->Name == CocktailName::FailedCocktail ? WrongCocktailSFX : CorrectCocktailSFX;
    if (engine::AudioSource* sound = source.Get()) {
        sound->Play();
    }
}

// Does nothing until a first cocktail exists; as nothing here empties _currentCocktail again,
// later calls go through. Zeroing the counters and the flag makes the next Start find an empty
// shaker.
void CocktailBarMinigameCoreLogic::ResetBar() {
    if (!_currentCocktail) {
        return;
    }
    ShowEmptyGlass(SelectedGlassType);
    if (auto* variables = Locator::LocalVariables()) {
        for (int i = 0; i < kIngredientCount; ++i) {
            variables->SetIntegerValue(kFirstIngredientCounter + i, 0);
        }
        variables->SetBooleanValue(kShakerFilledVariable, false);
    }
}
