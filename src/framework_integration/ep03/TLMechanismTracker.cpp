/*
 * Keeps a count of entries and a flag that tells whether they all matched so far. Start loads both
 * from the local variables, and each submission that is not ignored updates them and writes them
 * back.
 */
#include "framework_integration/ep03/TLMechanismTracker.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"

namespace Qv_Episode03 {

namespace {

const std::string& NameOf(const engine::Component& component) {
    return component.GetGameObject()->GetName();
}

}  // namespace

// An empty solution with the flag still true counts as solved, so submissions are then ignored.
bool TLMechanismTracker::IsSolved() const {
    return _isSolutionCorrect && _solutionIndex >= static_cast<int>(SolutionFormula.size());
}

void TLMechanismTracker::SubmitDirection(int direction) {
    // A solved mechanism stays solved: later entries change nothing.
    if (IsSolved()) {
        return;
    }
    const auto size = static_cast<int>(SolutionFormula.size());
    // A loaded count may already equal the size while the flag is false; the bound check then
    // prevents a read past the end.
    if (_solutionIndex < size &&
        static_cast<int>(SolutionFormula[static_cast<std::size_t>(_solutionIndex)]) != direction) {
        // A wrong entry only clears the flag. With four entries and a mistake in the second, the
        // reset comes after the fourth.
        _isSolutionCorrect = false;
    }
    ++_solutionIndex;
    if (_solutionIndex >= size) {
        if (_isSolutionCorrect) {
            if (FrameworkCutscene* solved = MechanismSolvedCutscene.Get()) {
                solved->Interact();
            }
        } else {
            _solutionIndex = 0;
            _isSolutionCorrect = true;
            if (FrameworkCutscene* reset = MechanismResetCutscene.Get()) {
                reset->Interact();
            }
        }
    }
    // Saved last, so a failed attempt is stored as count 0 with the flag true.
    SaveTrackerStatus();
}

void TLMechanismTracker::SetVariableDirection(int direction) {
    // Index 3 needs at least four entries; a shorter solution is left unchanged.
    if (SolutionFormula.size() <= kVariableEntry) {
        engine::Log::Error("TLMechanismTracker on " + NameOf(*this) + ": the solution has " +
                               engine::FormatInt(static_cast<int>(SolutionFormula.size())) +
                               " entries, so it has no fourth entry to set",
                           GetGameObject());
        return;
    }
    SolutionFormula[kVariableEntry] = static_cast<Direction>(direction);
}

void TLMechanismTracker::LoadTrackerStatus() {
    FrameworkLocalVariables* variables = FrameworkServiceLocator::LocalVariables();
    // Without local variables the tracker keeps its current count and flag.
    if (variables == nullptr) {
        return;
    }
    _solutionIndex = variables->GetIntegerValue(_solutionIndexID);
    _isSolutionCorrect = variables->GetBooleanValue(_isSolutionCorrectID);
    // The count comes from the scene's stored variables: one outside the solution starts the attempt over.
    if (_solutionIndex < 0 || _solutionIndex > static_cast<int>(SolutionFormula.size())) {
        engine::Log::Error("TLMechanismTracker on " + NameOf(*this) + ": the stored entry count " +
                               engine::FormatInt(_solutionIndex) + " lies outside the solution of " +
                               engine::FormatInt(static_cast<int>(SolutionFormula.size())) +
                               " entries; the attempt starts over",
                           GetGameObject());
        _solutionIndex = 0;
        _isSolutionCorrect = true;
    }
}

void TLMechanismTracker::SaveTrackerStatus() {
    if (FrameworkLocalVariables* variables = FrameworkServiceLocator::LocalVariables()) {
        variables->SetIntegerValue(_solutionIndexID, _solutionIndex);
        variables->SetBooleanValue(_isSolutionCorrectID, _isSolutionCorrect);
    }
}

}  // namespace Qv_Episode03
