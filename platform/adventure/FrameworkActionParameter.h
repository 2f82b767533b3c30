#pragma once

#include <memory>
#include <string>

#include "engine/Asset.h"
#include "engine/EnumRange.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace adventure {

// One parameter of an action list: a typed value that the list's steps read instead of their
// stored fields, so that one list can act on different objects and values.
template <class E>
struct FrameworkActionParameter {
    enum class ParameterType {
        GameObject = 0,
        InventoryItem = 1,
        GlobalVariable = 2,
        LocalVariable = 3,
        String = 4,
        Float = 5,
        Integer = 6,
        Boolean = 7,
        UnityObject = 8
    };
    friend constexpr engine::EnumRange<ParameterType> EnumRangeOf(ParameterType) {
        return {ParameterType::GameObject, ParameterType::UnityObject};
    }

    std::string label;
    int ID = 0;
    ParameterType parameterType = ParameterType::GameObject;
    int intValue = -1;
    float floatValue = 0.0f;
    std::string stringValue;
    engine::Ref<engine::GameObject> gameObject;
    std::shared_ptr<engine::Asset> objectValue;

    void SetValue(int value) { intValue = value; }
    void SetValue(float value) { floatValue = value; }
    void SetValue(const std::string& value) { stringValue = value; }
    void SetValue(engine::GameObject* object) { gameObject = object; }
    // An object sent together with its constant id.
    void SetValue(engine::GameObject* object, int constantID) {
        gameObject = object;
        intValue = constantID;
    }
    void SetValue(const std::shared_ptr<engine::Asset>& asset) { objectValue = asset; }

    void CopyValues(const FrameworkActionParameter& other) {
        intValue = other.intValue;
        floatValue = other.floatValue;
        stringValue = other.stringValue;
        gameObject = other.gameObject;
        objectValue = other.objectValue;
    }
};

}  // namespace adventure
