/*
 * Gives cocktails their stored names and compares a shaker with a recipe, either place by place or
 * as a collection in which repeats count.
 */
#include "episodes/minigames/ep04/Cocktail.h"

#include <algorithm>
#include <array>

std::string_view CocktailNameText(CocktailName name) {
    static constexpr std::array<std::string_view, 8> kNames{
        "SixOnTheBeach",      "Mosquito",      "PlushGush",      "JungleJoe",
        "ShortIslandIcedTea", "SouthsideFizz", "FailedCocktail", "TheVuv"};
    // A negative value becomes a huge index here, so the one bound check covers both ends.
    const auto index = static_cast<std::size_t>(name);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

bool Cocktail::IsEqualTo(std::vector<CocktailIngredient>& shaker, CocktailGlassType glass,
                         bool isOrderImportant) const {
    if (IsMinOneMaxUnlimited) {
        std::sort(shaker.begin(), shaker.end());
        shaker.erase(std::unique(shaker.begin(), shaker.end()), shaker.end());
    }
    if (shaker.size() != CocktailIngredients.size()) {
        return false;
    }
    std::vector<CocktailIngredient> remaining = CocktailIngredients;
    for (std::size_t i = 0; i < shaker.size(); ++i) {
        if (isOrderImportant) {
            if (remaining[i] != shaker[i]) {
                return false;
            }
            continue;
        }
        // Each match is used up, so counts must agree: ice, ice, juice in the recipe against ice,
        // juice, juice in the shaker fails at the second juice.
        const auto found = std::find(remaining.begin(), remaining.end(), shaker[i]);
        if (found == remaining.end()) {
            return false;
        }
        remaining.erase(found);
    }
    return IsAnyGlassType || GlassType == glass;
}
