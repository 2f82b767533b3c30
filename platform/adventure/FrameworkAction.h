#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adventure/FrameworkActionEnd.h"
#include "adventure/FrameworkActionParameter.h"
#include "adventure/FrameworkClassTable.h"
#include "adventure/FrameworkConstantID.h"
#include "engine/GameObject.h"

namespace adventure {

template <class E>
class FrameworkActionList;

// One step of an action list. The list drives it: AssignParentList (episodes 2 to 4) and
// AssignValues when it reaches the step, then, with isRunning cleared, Run; a result of 0 ends
// the step, a positive result t makes the list wait t seconds and call Run again for as long
// as isRunning stays set. A skipped list calls Skip instead; End names the step that follows.
template <class E>
class FrameworkAction {
public:
    using ClassTable = FrameworkClassTable<FrameworkAction>;
    using Parameter = FrameworkActionParameter<E>;
    using Parameters = std::vector<Parameter>;
    using Actions = std::vector<std::unique_ptr<FrameworkAction>>;
    using ActionEnd = FrameworkActionEnd<E>;
    using ResultAction = typename ActionEnd::ResultAction;

    virtual ~FrameworkAction() = default;

    int category = E::defaultActionCategory;
    std::string title;
    std::string description;
    bool isDisplayed = false;
    int numSockets = 1;
    ResultAction endAction = ResultAction::Continue;
    int skipAction = -1;
    bool willWait = false;
    float defaultPauseTime = 0.1f;
    bool isRunning = false;
    bool isAssetFile = false;

    // Episode 1's base waits once; the later releases end the step at once.
    virtual float Run() {
        if constexpr (E::actionBaseWaits) {
            return defaultPauseTime;
        } else {
            return 0.0f;
        }
    }
    virtual void Skip() { Run(); }
    virtual ActionEnd End(const Actions& actions) {
        (void)actions;
        if (endAction == ResultAction::Skip) {
            return ActionEnd::SkipTo(skipAction);
        }
        return {endAction, -1};
    }
    virtual void AssignParentList(FrameworkActionList<E>* list) { parentList = list; }
    virtual void AssignValues(Parameters& parameters) {
        (void)parameters;
        AssignValues();
    }
    virtual void AssignValues() {}
    virtual void SetLastResult(ActionEnd result) { lastResult = result; }

    static ActionEnd GenerateStopActionEnd() { return ActionEnd::Stop(); }

    static Parameter* GetParameterWithID(Parameters& parameters, int id) {
        if (id < 0) {
            return nullptr;
        }
        for (auto& parameter : parameters) {
            if (parameter.ID == id) {
                return &parameter;
            }
        }
        return nullptr;
    }

    // The object (or component T of it) given by the parameter, else by the constant id, else
    // the stored field.
    template <class T>
    static T* AssignFile(Parameters& parameters, int parameterID, int constantID, T* field) {
        engine::GameObject* object = nullptr;
        if (Parameter* p = GetParameterWithID(parameters, parameterID);
            p != nullptr && p->parameterType == Parameter::ParameterType::GameObject) {
            object = p->gameObject.Get();
        }
        if (object == nullptr) {
            object = FrameworkConstantID<E>::FindObject(constantID);
        }
        if (object == nullptr) {
            return field;
        }
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return object;
        } else {
            T* component = object->GetComponent<T>();
            return component != nullptr ? component : field;
        }
    }

    template <class A>
    static std::shared_ptr<A> AssignObject(Parameters& parameters, int parameterID,
                                           std::shared_ptr<A> field) {
        if (Parameter* p = GetParameterWithID(parameters, parameterID)) {
            if (auto asset = std::dynamic_pointer_cast<A>(p->objectValue)) {
                return asset;
            }
        }
        return field;
    }

    static int AssignInteger(Parameters& parameters, int parameterID, int field) {
        Parameter* p = GetParameterWithID(parameters, parameterID);
        return p != nullptr && p->parameterType == Parameter::ParameterType::Integer ? p->intValue : field;
    }

    static float AssignFloat(Parameters& parameters, int parameterID, float field) {
        Parameter* p = GetParameterWithID(parameters, parameterID);
        return p != nullptr && p->parameterType == Parameter::ParameterType::Float ? p->floatValue : field;
    }

    FrameworkActionList<E>* parentList = nullptr;
    ActionEnd lastResult;
};

}  // namespace adventure
