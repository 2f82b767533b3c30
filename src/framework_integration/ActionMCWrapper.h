/*
 * Starts another action list with parameter values and can hold its own list back until that one
 * has ended and a boolean variable reads true. AssignValues settles the target, the start step and
 * the values to send; the first Run starts the target through StartList, and later Runs only poll
 * through KeepWaiting. The flag isRunning separates these two phases, so it has to be cleared when
 * the wait is over. Skip takes its own path: it sends the same parameters and skips the target at
 * once, without reading the guard variable or isRunning. Starting and skipping both refuse a list
 * that contains this very step.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkActionList.h"
#include "adventure/FrameworkActionListAsset.h"
#include "adventure/FrameworkActionListAssetManager.h"
#include "adventure/FrameworkActionListManager.h"
#include "adventure/FrameworkConstantID.h"
#include "adventure/FrameworkGlobalVariables.h"
#include "adventure/FrameworkHelpers.h"
#include "adventure/FrameworkLocalVariables.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/EnumRange.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Ref.h"

// The studio's guarded list starter of episodes 2 to 4: it starts a scene list or an action-list asset with
// parameter values and, when its author asks it to wait, keeps its own list waiting until the started list
// has ended and a boolean guard variable is true.
template <class E>
class ActionMCWrapper : public adventure::FrameworkAction<E> {
public:
    using Base = adventure::FrameworkAction<E>;
    using typename Base::Actions;
    using typename Base::Parameter;
    using typename Base::Parameters;
    using List = adventure::FrameworkActionList<E>;
    using ListAsset = adventure::FrameworkActionListAsset<E>;

    enum class ListSource { InScene = 0, AssetFile = 1 };
    // Names the first and last enumerator for generic code, which finds this function by
    // argument-dependent lookup. An enumerator added outside these bounds needs the range widened.
    friend constexpr engine::EnumRange<ListSource> EnumRangeOf(ListSource) {
        return {ListSource::InScene, ListSource::AssetFile};
    }

    // Episode 2 keeps a scene list's guard among the global variables; episodes 3 and 4 among the scene's
    // local variables. An asset's guard is global in all three.
    static constexpr bool kSceneGuardIsGlobal = E::episode == 2;

    // Decides which target counts: actionList for InScene, invActionList for AssetFile. The other
    // one is ignored, even when it is set.
    ListSource listSource = ListSource::InScene;
    engine::Ref<List> actionList;
    int constantID = 0;
    int parameterID = -1;
    std::shared_ptr<ListAsset> invActionList;
    int assetParameterID = -1;
    // While true, the start index is 0 and the jump fields below are not read for starting or
    // skipping.
    bool runFromStart = true;
    int jumpToAction = 0;
    int jumpToActionParameterID = -1;
    // The step to start at, preferred over jumpToAction; set in code (stored data names steps by index).
    Base* jumpToActionActual = nullptr;
    // Doubles as the mark of a converted step: Upgrade acts only while this is false, and then
    // sets it.
    bool runInParallel = false;
    bool isSkippable = false;
    Parameters localParameters;
    // Runs parallel to localParameters: entry i is the id of the incoming parameter whose value
    // replaces localParameters[i], and a negative entry keeps the stored value. With {-1, 3}, the
    // first value stays and the second comes from parameter 3.
    std::vector<int> parameterIDs;
    // When false, SendParameters returns at once and the target list keeps the values it already
    // has.
    bool setParameters = true;
    int VariableID = 2;
    std::string Text;
    std::string ReferentMarker;
    int markerParameterID = -1;
    int markerID = 0;
    std::string temp = "default";

    ActionMCWrapper() {
        this->category = 0;
        this->isDisplayed = true;
        this->title = "MC security wrapper";
        this->description = "requires security var, wont return finished until var is true";
    }

    // Overwrites the stored fields themselves, so a parameter that is not found leaves the value
    // that is there now, which may stem from an earlier call.
    void AssignValues(Parameters& parameters) override {
        if (listSource == ListSource::AssetFile) {
            invActionList = Base::AssignObject(parameters, assetParameterID, invActionList);
        } else {
            actionList = Base::AssignFile(parameters, parameterID, constantID, actionList.Get());
            // Only an integer parameter replaces the jump index; a missing one or one of another
            // type leaves it alone. This applies to scene lists, while an asset uses the stored
            // jumpToAction.
            if (Parameter* p = Base::GetParameterWithID(parameters, jumpToActionParameterID);
                p != nullptr && p->parameterType == Parameter::ParameterType::Integer) {
                jumpToAction = p->intValue;
            }
        }
        if (localParameters.empty() || parameters.empty()) {
            return;
        }
        // The shorter of the two lists sets the limit: with three local parameters and two ids,
        // the third parameter keeps its stored value.
        for (std::size_t i = 0; i < localParameters.size() && i < parameterIDs.size(); ++i) {
            if (parameterIDs[i] < 0) {
                continue;
            }
            if (Parameter* given = Base::GetParameterWithID(parameters, parameterIDs[i])) {
                localParameters[i].CopyValues(*given);
            }
        }
    }

    // The first call converts and starts, and each later call polls. Upgrade has to come before
    // StartList because it also settles what happens to this step's own list at its end.
    float Run() override {
        if (!this->isRunning) {
            Upgrade();
            this->isRunning = true;
            StartList();
            return this->willWait ? this->defaultPauseTime : 0.0f;
        }
        // From here on the target was handed to StartList by an earlier call. List state and guard
        // are both read afresh on each poll.
        if (listSource == ListSource::InScene) {
            if (List* list = actionList.Get()) {
                return KeepWaiting(IsRunning(*list), SceneGuard());
            }
        } else if (invActionList) {
            const auto* assets = adventure::FrameworkServiceLocator<E>::ActionListAssetManager();
            const bool running = assets != nullptr && assets->IsListRunning(invActionList);
            return KeepWaiting(running,
                               adventure::FrameworkGlobalVariables<E>::GetBooleanValue(VariableID, true));
        }
        // With no target there is nothing to wait for, so the step ends without reading the guard;
        // otherwise an empty reference could hold the list up for good.
        this->isRunning = false;
        return 0.0f;
    }

    void Skip() override {
        if (listSource == ListSource::InScene) {
            List* list = actionList.Get();
            if (list == nullptr || Holds(list->ActiveActions())) {
                return;
            }
            // Parameters go out before the skip, so that the skipped steps already work with the
            // new values.
            SendSceneParameters(*list);
            if (runFromStart) {
                list->Skip();
            } else if (const int start = GetSkipIndex(list->ActiveActions());
                       CheckStart(start, list->ActiveActions(), list->GetGameObject()->GetName())) {
                list->Skip(start);
            }
            return;
        }
        if (!invActionList || Holds(invActionList->actions)) {
            return;
        }
        if (invActionList->useParameters) {
            SendParameters(invActionList->parameters, true);
        }
        if (runFromStart) {
            adventure::FrameworkHelpers<E>::SkipActionListAsset(invActionList);
        } else if (const int start = GetSkipIndex(invActionList->actions);
                   CheckStart(start, invActionList->actions, std::string(invActionList->Name()))) {
            adventure::FrameworkHelpers<E>::SkipActionListAsset(invActionList, start);
        }
    }

    // The first run turns a wrapper stored by an older version into one whose list goes on in parallel and
    // that stops its own list when it ends.
    void Upgrade() {
        if (runInParallel) {
            return;
        }
        this->numSockets = 1;
        runInParallel = true;
        this->endAction = Base::ResultAction::Stop;
    }

    // Pairs parameters by position, not by id, and stops at the shorter list. The receiving
    // parameter's type picks the field that is read: if the second external one is a Float, it
    // gets localParameters[1].floatValue, whatever type the local one has.
    void SendParameters(Parameters& externalParameters, bool sendingToAsset) {
        if (!setParameters) {
            return;
        }
        using Type = typename Parameter::ParameterType;
        for (std::size_t i = 0; i < externalParameters.size() && i < localParameters.size(); ++i) {
            Parameter& external = externalParameters[i];
            const Parameter& local = localParameters[i];
            switch (external.parameterType) {
                case Type::String:
                    external.SetValue(local.stringValue);
                    break;
                case Type::Float:
                    external.SetValue(local.floatValue);
                    break;
                case Type::UnityObject:
                    external.SetValue(local.objectValue);
                    break;
                case Type::GameObject:
                    SendObject(external, local, sendingToAsset);
                    break;
                // These five kinds all travel as the plain integer in intValue.
                case Type::InventoryItem:
                case Type::GlobalVariable:
                case Type::LocalVariable:
                case Type::Integer:
                case Type::Boolean:
                    external.SetValue(local.intValue);
                    break;
            }
        }
    }

    // The step to start at when not from the start: jumpToActionActual's index when it lies beyond the
    // first step, else jumpToAction.
    int GetSkipIndex(const Actions& actions) const {
        // The search begins at index 1, so a pointer to the first step counts as not found: if it
        // points to step 0 and jumpToAction is 4, the result is 4. The result is not range-checked
        // here; callers pass it to CheckStart.
        if (jumpToActionActual != nullptr) {
            for (std::size_t i = 1; i < actions.size(); ++i) {
                if (actions[i].get() == jumpToActionActual) {
                    return static_cast<int>(i);
                }
            }
        }
        return jumpToAction;
    }

private:
    void StartList() {
        if (listSource == ListSource::InScene) {
            List* list = actionList.Get();
            if (list == nullptr || Holds(list->ActiveActions())) {
                return;
            }
            const int start = runFromStart ? 0 : GetSkipIndex(list->ActiveActions());
            // Checked before anything is ended or sent, so an invalid index leaves a run already
            // in progress and its parameters untouched.
            if (!runFromStart &&
                !CheckStart(start, list->ActiveActions(), list->GetGameObject()->GetName())) {
                return;
            }
            // A run still in progress is ended before the new values are sent, so it does not see
            // its parameters change midway.
            if (auto* manager = adventure::FrameworkServiceLocator<E>::ActionListManager();
                manager != nullptr && manager->IsListRunning(list)) {
                manager->EndList(list);
            }
            SendSceneParameters(*list);
            list->Interact(start, !isSkippable);
            return;
        }
        if (!invActionList || Holds(invActionList->actions)) {
            return;
        }
        const int start = runFromStart ? 0 : GetSkipIndex(invActionList->actions);
        if (!runFromStart && !CheckStart(start, invActionList->actions, std::string(invActionList->Name()))) {
            return;
        }
        if (auto* assets = adventure::FrameworkServiceLocator<E>::ActionListAssetManager()) {
            assets->EndAssetList(invActionList, nullptr);
        }
        if (invActionList->useParameters) {
            SendParameters(invActionList->parameters, true);
        }
        adventure::FrameworkHelpers<E>::RunActionListAsset(invActionList, start, !isSkippable);
    }

    // A scene list can take its steps from an asset. Values then go to the asset's own parameters
    // when syncParamValues is set, else to the list's set. Nothing is sent if the side in question
    // has useParameters off.
    void SendSceneParameters(List& list) {
        if (list.source == List::ActionListSource::AssetFile) {
            if (list.assetFile && list.assetFile->useParameters) {
                if (list.syncParamValues) {
                    SendParameters(list.assetFile->parameters, true);
                } else {
                    SendParameters(list.parameters, false);
                }
            }
        } else if (list.useParameters) {
            SendParameters(list.parameters, false);
        }
    }

    void SendObject(Parameter& external, const Parameter& local, bool sendingToAsset) const {
        engine::GameObject* object = local.gameObject.Get();
        if (object == nullptr) {
            external.SetValue(local.intValue);
            return;
        }
        // An object reference alone is enough for a scene list, or when this step itself belongs
        // to an asset. Otherwise the object's constant id is sent along.
        if (!sendingToAsset || this->isAssetFile) {
            external.SetValue(object);
            return;
        }
        // An object whose component holds 1234 is sent with 1234; one without the component is
        // still sent, with id 0 and a warning in the log.
        int id = 0;
        if (const auto* constant = object->GetComponent<adventure::FrameworkConstantID<E>>()) {
            id = constant->constantID;
        } else {
            engine::Log::Warning(object->GetName() + " requires a ConstantID script component!");
        }
        external.SetValue(object, id);
    }

    // Both conditions must hold in the same poll: a finished list with a false guard keeps
    // waiting, and so does a true guard while the list still runs. Clearing isRunning lets the
    // next Run start the list again.
    float KeepWaiting(bool listRunning, bool guard) {
        if (listRunning || !guard) {
            return this->defaultPauseTime;
        }
        this->isRunning = false;
        return 0.0f;
    }

    static bool IsRunning(List& list) {
        const auto* manager = adventure::FrameworkServiceLocator<E>::ActionListManager();
        return manager != nullptr ? manager->IsListRunning(&list) : list.IsRunning();
    }

    bool SceneGuard() const {
        if constexpr (kSceneGuardIsGlobal) {
            return adventure::FrameworkGlobalVariables<E>::GetBooleanValue(VariableID, true);
        } else {
            // Without local variables the guard reads false, so a waiting step goes on waiting.
            auto* local = adventure::FrameworkServiceLocator<E>::LocalVariables();
            return local != nullptr && local->GetBooleanValue(VariableID);
        }
    }

    // A wrapper that names its own list would restart or skip itself without end: it starts nothing.
    bool Holds(const Actions& actions) const {
        // Compares addresses, so a different wrapper in the list with equal settings does not
        // count.
        for (const auto& action : actions) {
            if (action.get() == this) {
                return true;
            }
        }
        return false;
    }

    // The step to start at comes from the scene's data: one the list does not have starts nothing.
    static bool CheckStart(int start, const Actions& actions, const std::string& listName) {
        // The size is cast to int so that a negative start compares as negative. For a list of
        // five steps 0 to 4 pass, while -1 and 5 fail; an empty list has no valid start.
        if (start >= 0 && start < static_cast<int>(actions.size())) {
            return true;
        }
        engine::Log::Error("MC security wrapper: step " + engine::FormatInt(start) + " is not a step of " +
                           listName + "; the list is not started");
        return false;
    }
};
