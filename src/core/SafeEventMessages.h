/*
 * Holds the class-wide settings behind the reports of SafeEvent. They are shared by typed events
 * of every argument list, so changing one affects them all.
 */
#pragma once

#include <string_view>

#include "engine/ClassState.h"

namespace Brindlemark {

// Texts and switches of the reports that typed events write instead of failing.
class SafeEventMessages {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };

    static constexpr std::string_view Message_ListenerExists = "Prevented adding duplicate listener.";
    static constexpr std::string_view Message_ListenerDoesNotExist =
        "Prevented removing non-existent listener.";
    static constexpr std::string_view Message_EmptyEventInvoke = "No events subscribed to invoke event.";

    // Turning this off silences all three kinds whatever their own switches say, but a direct call
    // to Report does not look at it.
    static inline engine::ClassState<bool> IsReportingAllowed{true};
    static inline engine::ClassState<bool> IsReporting_ListenerExists{true};
    static inline engine::ClassState<bool> IsReporting_ListenerDoesNotExist{true};
    // Off by default, so invoking an event without listeners stays silent, while a duplicate add
    // or an unmatched removal is logged.
    static inline engine::ClassState<bool> IsReporting_EmptyEventInvoke{false};
    static inline engine::ClassState<LogType> ReportingLogType{LogType::Warning};

    static void Report_ListenerExists();
    static void Report_ListenerDoesNotExist();
    static void Report_EmptyEventInvoke();
    static void Report(std::string_view message);
};

}  // namespace Brindlemark
