#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/EnumRange.h"

// What goes into the bar's shaker.
enum class CocktailIngredient {
    CarrotJuice = 0,
    DFuq = 1,
    DestilledPlush = 2,
    SparklingOrange = 3,
    RareCandy = 4,
    BlueHoney = 5,
    Mudflower = 6,
    CrushedIce = 7,
    CubedIce = 8,
    ShardIce = 9,
};
constexpr engine::EnumRange<CocktailIngredient> EnumRangeOf(CocktailIngredient) {
    return {CocktailIngredient::CarrotJuice, CocktailIngredient::ShardIce};
}

enum class CocktailGlassType {
    MartiniGlass = 0,
    HurricaneGlass = 1,
    HighballGlass = 2,
    Bucket = 3,
    None = 4
};
constexpr engine::EnumRange<CocktailGlassType> EnumRangeOf(CocktailGlassType) {
    return {CocktailGlassType::MartiniGlass, CocktailGlassType::None};
}

// The cocktails the bar knows; their member names are stored as texts, so they are part of the saves.
enum class CocktailName {
    SixOnTheBeach = 0,
    Mosquito = 1,
    PlushGush = 2,
    JungleJoe = 3,
    ShortIslandIcedTea = 4,
    SouthsideFizz = 5,
    FailedCocktail = 6,
    TheVuv = 7,
};
constexpr engine::EnumRange<CocktailName> EnumRangeOf(CocktailName) {
    return {CocktailName::SixOnTheBeach, CocktailName::TheVuv};
}

// The member name of a cocktail ("TheVuv"); empty for a value outside the list.
std::string_view CocktailNameText(CocktailName name);

// One recipe of the bar, or the failed cocktail of one glass.
struct Cocktail {
    std::string GlassSprite;
    std::string EmptyGlassSprite;
    CocktailName Name = CocktailName::SixOnTheBeach;
    std::vector<CocktailIngredient> CocktailIngredients;
    // Each listed ingredient at least once, repeats allowed.
    bool IsMinOneMaxUnlimited = false;
    bool IsAnyGlassType = false;
    CocktailGlassType GlassType = CocktailGlassType::MartiniGlass;

    // Whether the shaker content in that glass meets the recipe. A recipe with IsMinOneMaxUnlimited
    // first sorts the shaker itself and drops repeats, so the recipes after it see that content.
    bool IsEqualTo(std::vector<CocktailIngredient>& shaker, CocktailGlassType glass,
                   bool isOrderImportant) const;
};

// The pictures of one glass type.
struct GlassGraphics {
    CocktailGlassType GlassType = CocktailGlassType::MartiniGlass;
    std::string EmptyGlassSprite;
    std::string FailedGlassSprite;
};
