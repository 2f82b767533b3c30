#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/testing/TestWorld.h"
#include "episodes/EpisodeTypes.h"

namespace effects_test {

// A world for the scene effects: their types registered (routines start by name) and a fixed seed.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        episodes::RegisterEpisodeTypes();
        engine::Random::InitState(20u);
    }

    // An inactive object, so that a component's fields are set before it wakes; Wake activates it.
    engine::GameObject* Held(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = world.CreateObject(name, parent);
        object->SetActive(false);
        return object;
    }
    template <class T>
    T* Add(engine::GameObject* object) {
        return object->AddComponent<T>();
    }
    static void Wake(engine::GameObject* object) { object->SetActive(true); }

    static engine::AnimationCurve Flat(float value) { return engine::AnimationCurve::Constant(value); }
    static engine::AnimationCurve Ramp() { return engine::AnimationCurve::Linear(0, 0, 1, 1); }

    engine::testing::TestWorld world;
};

}  // namespace effects_test
