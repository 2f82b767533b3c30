#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace VTL_Episode02 {

// Counts the seven right answers of the quiz; the last one unlocks SlumbearMillionaire. The progress lives
// only as long as the component.
class SlumbearMillionaireAchievementTracker : public engine::Component {
public:
    static constexpr std::int32_t AllAnswers = 127;

    // Question 1 to 7 answered right; other ids change nothing.
    void AddCorrectAnswer(int questionID);

    std::int32_t Answers() const { return _slumbearMillionaireVariable; }

private:
    std::int32_t _slumbearMillionaireVariable = 0;
};

}  // namespace VTL_Episode02
