#include "core/SafeEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Brindlemark::SafeEvent;

namespace {

// Records every call in one shared journal, so tests can check the order across listeners.
struct Recorder {
    std::vector<std::string>* journal;
    std::string name;

    void OnPlain() { journal->push_back(name); }
    void OnOther() { journal->push_back(name + "-other"); }
    void OnInt(int value) { journal->push_back(name + ":" + std::to_string(value)); }
    void OnFour(int a, int b, std::string c, float d) {
        journal->push_back(name + ":" + std::to_string(a + b) + c + std::to_string(static_cast<int>(d)));
    }
};

std::vector<std::string> g_staticJournal;
void StaticListener(int value) {
    g_staticJournal.push_back("static:" + std::to_string(value));
}

TEST(SafeEvent, ListenersRunInAddOrderAndReAddGoesLast) {
    std::vector<std::string> journal;
    Recorder a{&journal, "a"}, b{&journal, "b"}, c{&journal, "c"};
    SafeEvent<> event;
    event.AddListener(SafeEvent<>::Listener::Bind<&Recorder::OnPlain>(&a));
    event.AddListener(SafeEvent<>::Listener::Bind<&Recorder::OnPlain>(&b));
    event.AddListener(SafeEvent<>::Listener::Bind<&Recorder::OnPlain>(&c));
    event.RemoveListener(SafeEvent<>::Listener::Bind<&Recorder::OnPlain>(&a));
    event.AddListener(SafeEvent<>::Listener::Bind<&Recorder::OnPlain>(&a));
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(event.GetListenerCount(), 3);
}

TEST(SafeEvent, IdentityIsObjectAndOperation) {
    std::vector<std::string> journal;
    Recorder a{&journal, "a"}, b{&journal, "b"};
    SafeEvent<> event;
    event.AddListener(SafeEvent<>::Listener::Bind<&Recorder::OnPlain>(&a));
    event.AddListener(SafeEvent<>::Listener::Bind<&Recorder::OnOther>(&a));
    event.AddListener(SafeEvent<>::Listener::Bind<&Recorder::OnPlain>(&b));
    EXPECT_EQ(event.GetListenerCount(), 3);
    EXPECT_TRUE(event.HasListener(SafeEvent<>::Listener::Bind<&Recorder::OnOther>(&a)));
    EXPECT_FALSE(event.HasListener(SafeEvent<>::Listener::Bind<&Recorder::OnOther>(&b)));
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "a-other", "b"}));
}

TEST(SafeEvent, DuplicateAddAndAbsentRemoveChangeNothing) {
    std::vector<std::string> journal;
    Recorder a{&journal, "a"}, b{&journal, "b"};
    SafeEvent<int> event;
    const auto listener = SafeEvent<int>::Listener::Bind<&Recorder::OnInt>(&a);
    event.AddListener(listener);
    event.AddListener(SafeEvent<int>::Listener::Bind<&Recorder::OnInt>(&a));
    event.RemoveListener(SafeEvent<int>::Listener::Bind<&Recorder::OnInt>(&b));
    EXPECT_EQ(event.GetListenerCount(), 1);
    event.Invoke(7);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:7"}));
}

TEST(SafeEvent, StaticFunctionListener) {
    g_staticJournal.clear();
    SafeEvent<int> event;
    event.AddListener(SafeEvent<int>::Listener::Static<&StaticListener>());
    event.AddListener(SafeEvent<int>::Listener::Static<&StaticListener>());
    event.Invoke(3);
    EXPECT_EQ(g_staticJournal, (std::vector<std::string>{"static:3"}));
    event.RemoveListener(SafeEvent<int>::Listener::Static<&StaticListener>());
    EXPECT_TRUE(event.IsEmpty());
}

TEST(SafeEvent, FourArguments) {
    std::vector<std::string> journal;
    Recorder a{&journal, "a"};
    SafeEvent<int, int, std::string, float> event;
    event.AddListener(SafeEvent<int, int, std::string, float>::Listener::Bind<&Recorder::OnFour>(&a));
    event.Invoke(1, 2, "x", 4.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:3x4"}));
}

// Listeners that change the event while it runs: the running invoke keeps its chain.
struct Mutator {
    SafeEvent<>* event;
    std::vector<std::string>* journal;
    Recorder* victim;
    Recorder* newcomer;

    void RemoveSelf() {
        journal->push_back("self");
        event->RemoveListener(SafeEvent<>::Listener::Bind<&Mutator::RemoveSelf>(this));
    }
    void RemoveVictimAndAddNewcomer() {
        journal->push_back("mutator");
        event->RemoveListener(SafeEvent<>::Listener::Bind<&Recorder::OnPlain>(victim));
        event->AddListener(SafeEvent<>::Listener::Bind<&Recorder::OnPlain>(newcomer));
    }
    void ClearAll() {
        journal->push_back("clear");
        event->ClearDelegate();
    }
};

TEST(SafeEvent, ChangesDuringInvokeTakeEffectNextInvoke) {
    std::vector<std::string> journal;
    Recorder victim{&journal, "victim"}, newcomer{&journal, "newcomer"};
    SafeEvent<> event;
    Mutator m{&event, &journal, &victim, &newcomer};
    event.AddListener(SafeEvent<>::Listener::Bind<&Mutator::RemoveSelf>(&m));
    event.AddListener(SafeEvent<>::Listener::Bind<&Mutator::RemoveVictimAndAddNewcomer>(&m));
    event.AddListener(SafeEvent<>::Listener::Bind<&Recorder::OnPlain>(&victim));
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "mutator", "victim"}));
    journal.clear();
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"mutator", "newcomer"}));
}

TEST(SafeEvent, ClearDuringInvokeFinishesThatInvoke) {
    std::vector<std::string> journal;
    Recorder a{&journal, "a"};
    SafeEvent<> event;
    Mutator m{&event, &journal, nullptr, nullptr};
    event.AddListener(SafeEvent<>::Listener::Bind<&Mutator::ClearAll>(&m));
    event.AddListener(SafeEvent<>::Listener::Bind<&Recorder::OnPlain>(&a));
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"clear", "a"}));
    EXPECT_TRUE(event.IsEmpty());
    journal.clear();
    event.Invoke();
    EXPECT_TRUE(journal.empty());
}

struct Thrower {
    void Throw() { throw std::runtime_error("listener failed"); }
};

TEST(SafeEvent, ThrowingListenerEndsInvokeAndReachesCaller) {
    std::vector<std::string> journal;
    Recorder before{&journal, "before"}, after{&journal, "after"};
    Thrower thrower;
    SafeEvent<> event;
    event.AddListener(SafeEvent<>::Listener::Bind<&Recorder::OnPlain>(&before));
    event.AddListener(SafeEvent<>::Listener::Bind<&Thrower::Throw>(&thrower));
    event.AddListener(SafeEvent<>::Listener::Bind<&Recorder::OnPlain>(&after));
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"before"}));
    EXPECT_EQ(event.GetListenerCount(), 3);
}

TEST(SafeEvent, ClearDelegateEmptiesTheEvent) {
    std::vector<std::string> journal;
    Recorder a{&journal, "a"};
    SafeEvent<int> event;
    event.AddListener(SafeEvent<int>::Listener::Bind<&Recorder::OnInt>(&a));
    event.ClearDelegate();
    EXPECT_TRUE(event.IsEmpty());
    EXPECT_FALSE(event.HasListener(SafeEvent<int>::Listener::Bind<&Recorder::OnInt>(&a)));
    event.Invoke(1);
    EXPECT_TRUE(journal.empty());
    event.AddListener(SafeEvent<int>::Listener::Bind<&Recorder::OnInt>(&a));
    event.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:2"}));
}

}  // namespace
