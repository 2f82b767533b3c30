/*
 * Draws every number from one shared generator, so each call shifts the results of later ones.
 */
#include "engine/Random.h"

#include <cmath>
#include <random>

namespace engine {

namespace {

std::mt19937& Generator() {
    // Seeded with 1 until InitState is called.
    static std::mt19937 generator(1u);
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(Generator());
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 6.2831853f);
    // The square root spreads points evenly over the area: a quarter of them fall within radius
    // 0.5.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
