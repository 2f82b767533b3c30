/*
 * Builds one error line from a back end's name, the operation it lacks and, when given, the
 * achievement's id, then returns normally so the caller carries on.
 */
#include "achievements/AbstractAchievementHandler.h"

#include <string>

#include "engine/Log.h"

void AbstractAchievementHandler::LogNotImplemented(std::string_view handler, std::string_view operation,
                                                   const CrossplatformAchievementData* achievement) {
    std::string message = std::string(handler) + "::" + std::string(operation) + " is not implemented";
    // For the member Bear of episode 2 the line ends in " - Episode2.Bear"; with null, the
    // default, it stops after "is not implemented".
    if (achievement != nullptr) {
        message += " - " + achievement->AchievementType.GetAchievementNameId();
    }
    engine::Log::Error(message);
}
