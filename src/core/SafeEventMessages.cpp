/*
 * Passes each misuse report through two switches, the general one and the one for its kind, and
 * then writes its text at the level that ReportingLogType selects.
 */
#include "core/SafeEventMessages.h"

#include "engine/Log.h"

namespace Brindlemark {

void SafeEventMessages::Report_ListenerExists() {
    if (IsReportingAllowed && IsReporting_ListenerExists) {
        Report(Message_ListenerExists);
    }
}

void SafeEventMessages::Report_ListenerDoesNotExist() {
    if (IsReportingAllowed && IsReporting_ListenerDoesNotExist) {
        Report(Message_ListenerDoesNotExist);
    }
}

void SafeEventMessages::Report_EmptyEventInvoke() {
    if (IsReportingAllowed && IsReporting_EmptyEventInvoke) {
        Report(Message_EmptyEventInvoke);
    }
}

void SafeEventMessages::Report(std::string_view message) {
    switch (ReportingLogType) {
        case LogType::Error:
            engine::Log::Error(message);
            break;
        case LogType::Log:
            engine::Log::Info(message);
            break;
        // Assert and Exception have no case of their own, so they are written as warnings too.
        default:
            engine::Log::Warning(message);
            break;
    }
}

}  // namespace Brindlemark
