#include <gtest/gtest.h>

#include "core/SafeEvent.h"
#include "engine/LogCapture.h"

using Brindlemark::SafeEvent;
using Brindlemark::SafeEventMessages;
using engine::LogLevel;

namespace {

struct Target {
    int calls = 0;
    void On() { ++calls; }
    void OnInt(int) { ++calls; }
};

using Listener = SafeEvent<>::Listener;

TEST(SafeEventReports, DefaultsReportMisuseAtWarningButNotAnEmptyInvoke) {
    engine::LogCapture log;
    Target target;
    SafeEvent<> event;
    event.Invoke();
    EXPECT_EQ(log.Entries().size(), 0u);
    event.AddListener(Listener::Bind<&Target::On>(&target));
    event.AddListener(Listener::Bind<&Target::On>(&target));
    event.Invoke();
    EXPECT_EQ(target.calls, 1);
    EXPECT_EQ(event.GetListenerCount(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Prevented adding duplicate listener."), 1u);
    event.RemoveListener(Listener::Bind<&Target::On>(&target));
    event.RemoveListener(Listener::Bind<&Target::On>(&target));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Prevented removing non-existent listener."), 1u);
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST(SafeEventReports, EmptyInvokeIsReportedWhenSwitchedOnAlsoAfterClear) {
    SafeEventMessages::IsReporting_EmptyEventInvoke = true;
    engine::LogCapture log;
    Target target;
    SafeEvent<int> event;
    event.Invoke(1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "No events subscribed to invoke event."), 1u);
    event.AddListener(SafeEvent<int>::Listener::Bind<&Target::OnInt>(&target));
    event.ClearDelegate();
    event.Invoke(2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "No events subscribed to invoke event."), 2u);
    EXPECT_EQ(target.calls, 0);
}

TEST(SafeEventReports, LevelFollowsTheReportingLogType) {
    struct Case {
        SafeEventMessages::LogType type;
        LogLevel level;
    };
    const Case cases[] = {
        {SafeEventMessages::LogType::Error, LogLevel::Error},
        {SafeEventMessages::LogType::Log, LogLevel::Info},
        {SafeEventMessages::LogType::Warning, LogLevel::Warning},
        {SafeEventMessages::LogType::Exception, LogLevel::Warning},
        {SafeEventMessages::LogType::Assert, LogLevel::Warning},
        {static_cast<SafeEventMessages::LogType>(42), LogLevel::Warning},
    };
    for (const Case& c : cases) {
        SafeEventMessages::ReportingLogType = c.type;
        engine::LogCapture log;
        SafeEvent<> event;
        event.RemoveListener(Listener::Static<&SafeEventMessages::Report_EmptyEventInvoke>());
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, c.level) << static_cast<int>(c.type);
        EXPECT_EQ(log.Entries()[0].message, "Prevented removing non-existent listener.");
    }
    SafeEventMessages::ReportingLogType = SafeEventMessages::LogType::Warning;
}

TEST(SafeEventReports, SwitchesSilenceTheirReports) {
    Target target;
    SafeEventMessages::IsReporting_EmptyEventInvoke = true;
    {
        SafeEventMessages::IsReportingAllowed = false;
        engine::LogCapture log;
        SafeEvent<> event;
        event.Invoke();
        event.RemoveListener(Listener::Bind<&Target::On>(&target));
        event.AddListener(Listener::Bind<&Target::On>(&target));
        event.AddListener(Listener::Bind<&Target::On>(&target));
        EXPECT_EQ(log.Entries().size(), 0u);
        SafeEventMessages::IsReportingAllowed = true;
    }
    {
        SafeEventMessages::IsReporting_ListenerExists = false;
        SafeEventMessages::IsReporting_ListenerDoesNotExist = false;
        engine::LogCapture log;
        SafeEvent<> event;
        event.RemoveListener(Listener::Bind<&Target::On>(&target));
        event.AddListener(Listener::Bind<&Target::On>(&target));
        event.AddListener(Listener::Bind<&Target::On>(&target));
        EXPECT_EQ(log.Entries().size(), 0u);
        event.ClearDelegate();
        event.Invoke();
        EXPECT_EQ(log.Count(LogLevel::Warning, "No events subscribed to invoke event."), 1u);
    }
}

}  // namespace
