#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkActionListAsset.h"
#include "adventure/FrameworkClassListCodec.h"
#include "engine/Component.h"
#include "engine/EnumRange.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Routine.h"
#include "engine/Waits.h"

namespace adventure {

// An ordered list of action steps held by a scene object, or a runner of an action-list
// asset's steps (source AssetFile). It runs its steps one after another as the action contract
// says; steps that do not wait run within the same frame.
template <class E>
class FrameworkActionList : public engine::Component {
public:
    using Action = FrameworkAction<E>;
    using Actions = typename Action::Actions;
    using Parameters = typename Action::Parameters;
    using ActionEnd = FrameworkActionEnd<E>;
    using ResultAction = typename ActionEnd::ResultAction;

    enum class ActionListSource { InScene = 0, AssetFile = 1 };
    friend constexpr engine::EnumRange<ActionListSource> EnumRangeOf(ActionListSource) {
        return {ActionListSource::InScene, ActionListSource::AssetFile};
    }

    // A step chain that never waits is cut off after this many steps instead of hanging.
    static constexpr int kMaxStepsWithoutWait = 10000;

    Actions actions;
    ActionListSource source = ActionListSource::InScene;
    std::shared_ptr<FrameworkActionListAsset<E>> assetFile;
    bool useParameters = false;
    bool syncParamValues = true;
    Parameters parameters;

    void Interact() { Interact(0, true); }
    void Interact(int start, bool addToSkipQueue) {
        Kill();
        inSkipQueue_ = addToSkipQueue;
        SetRunning(true);
        routine_ = StartRoutine(RunFrom(start));
        if (!routine_) {
            SetRunning(false);
        }
    }

    // A running list is skipped from the step it is at; one at rest from its first step.
    void Skip() { Skip(running_ ? currentIndex_ : 0); }
    // Runs the remaining steps' skip at once, following their ends.
    void Skip(int start) {
        Kill();
        int steps = 0;
        for (int index = start; index >= 0 && index < static_cast<int>(ActiveActions().size());) {
            if (++steps > kMaxStepsWithoutWait) {
                engine::Log::Error("Action list skip stopped: its steps loop without end", GetGameObject());
                break;
            }
            Action& action = *ActiveActions()[index];
            Prepare(action);
            action.Skip();
            index = Next(index, action.End(ActiveActions()));
        }
    }

    void Kill() {
        if (routine_) {
            StopRoutine(routine_);
            routine_ = {};
        }
        SetRunning(false);
    }

    bool IsRunning() const { return running_; }
    // The step the list is at while it runs.
    int CurrentIndex() const { return currentIndex_; }
    bool IsInSkipQueue() const { return inSkipQueue_; }

    // The steps that run: the list's own, or its asset's.
    Actions& ActiveActions() {
        return source == ActionListSource::AssetFile && assetFile ? assetFile->actions : actions;
    }
    // The parameters the steps read: the asset's when synchronised with it, else the list's.
    Parameters& ActiveParameters() {
        return source == ActionListSource::AssetFile && assetFile && syncParamValues ? assetFile->parameters
                                                                                     : parameters;
    }

protected:
    void OnDisable() override { SetRunning(false); }
    // Called when the last step has ended.
    virtual void Finished() {}
    // The list began (true) or stopped running: at its end, when killed or skipped, or when its object
    // went inactive.
    virtual void RunningChanged(bool running) { (void)running; }

private:
    void SetRunning(bool running) {
        if (running_ != running) {
            running_ = running;
            RunningChanged(running);
        }
    }

    // A list that uses no parameters (for an asset's steps: whose asset uses none) hands its steps none.
    void Prepare(Action& action) {
        if constexpr (E::hasAssignParentList) {
            action.AssignParentList(this);
        }
        const bool uses =
            source == ActionListSource::AssetFile && assetFile ? assetFile->useParameters : useParameters;
        if (uses) {
            action.AssignValues(ActiveParameters());
        } else {
            Parameters none;
            action.AssignValues(none);
        }
    }

    // The asset a runner of an asset's steps runs, else the list's own object.
    std::string OwnerName() const {
        if (source == ActionListSource::AssetFile && assetFile) {
            return std::string(assetFile->Name());
        }
        return GetGameObject()->GetName();
    }

    // A step's skip target comes from the scene's data: one the list does not have ends the list, with an
    // error naming its object.
    int Next(int index, const ActionEnd& end) {
        switch (end.resultAction) {
            case ResultAction::Continue:
                return index + 1;
            case ResultAction::Skip:
                if (end.skipAction < 0 || end.skipAction >= static_cast<int>(ActiveActions().size())) {
                    engine::Log::Error("Action list " + OwnerName() + ": step " + engine::FormatInt(index) +
                                           " skips to step " + engine::FormatInt(end.skipAction) +
                                           ", which the list does not have; the list ends",
                                       GetGameObject());
                    return -1;
                }
                return end.skipAction;
            case ResultAction::Stop:
            case ResultAction::RunCutscene:
                break;
        }
        return -1;
    }

    engine::Routine RunFrom(int start) {
        int steps = 0;
        for (int index = start; index >= 0 && index < static_cast<int>(ActiveActions().size());) {
            currentIndex_ = index;
            Action& action = *ActiveActions()[index];
            Prepare(action);
            action.isRunning = false;
            float wait = action.Run();
            bool waited = false;
            if constexpr (E::waitsBeforeCheckingRunning) {
                // The oldest release waits first and looks at isRunning after each wait.
                while (wait > 0.0f || (waited && action.isRunning)) {
                    co_await engine::WaitForSeconds{wait};
                    waited = true;
                    if (!action.isRunning) {
                        break;
                    }
                    wait = action.Run();
                }
            } else {
                if (wait != 0.0f) {
                    while (action.isRunning) {
                        co_await engine::WaitForSeconds{wait};
                        waited = true;
                        wait = action.Run();
                    }
                }
            }
            steps = waited ? 0 : steps + 1;
            if (steps > kMaxStepsWithoutWait) {
                engine::Log::Error("Action list stopped: its steps loop without waiting", GetGameObject());
                break;
            }
            const ActionEnd end = action.End(ActiveActions());
            action.SetLastResult(end);
            index = Next(index, end);
        }
        routine_ = {};
        SetRunning(false);
        Finished();
    }

    engine::RoutineHandle routine_;
    int currentIndex_ = 0;
    bool running_ = false;
    bool inSkipQueue_ = false;
};

}  // namespace adventure
