#pragma once

#include <vector>

#include "adventure/Episode03.h"
#include "engine/Component.h"
#include "engine/EnumRange.h"
#include "engine/Ref.h"

namespace Qv_Episode03 {

// Episode 3's direction puzzle: entered compass directions are compared with an authored solution, and only
// once as many entries as the solution holds are made does it run the solved or the reset cutscene. Its
// progress lives in two local variables of the scene, so it survives leaving the scene and saved games.
class TLMechanismTracker : public engine::Component {
public:
    enum class Direction {
        North = 0,
        NorthEast = 1,
        East = 2,
        SouthEast = 3,
        South = 4,
        SouthWest = 5,
        West = 6,
        NorthWest = 7
    };
    friend constexpr engine::EnumRange<Direction> EnumRangeOf(Direction) {
        return {Direction::North, Direction::NorthWest};
    }

    // The entry of the solution that SetVariableDirection replaces.
    static constexpr std::size_t kVariableEntry = 3;

    engine::Ref<FrameworkCutscene> MechanismSolvedCutscene;
    engine::Ref<FrameworkCutscene> MechanismResetCutscene;
    std::vector<Direction> SolutionFormula;
    int _solutionIndexID = 0;
    int _isSolutionCorrectID = 0;

    void SubmitDirection(int direction);
    void SetVariableDirection(int direction);

    int SolutionIndex() const { return _solutionIndex; }
    bool IsSolutionCorrect() const { return _isSolutionCorrect; }

protected:
    void Start() override { LoadTrackerStatus(); }

private:
    void LoadTrackerStatus();
    void SaveTrackerStatus();
    bool IsSolved() const;

    int _solutionIndex = 0;
    bool _isSolutionCorrect = true;
};

}  // namespace Qv_Episode03
