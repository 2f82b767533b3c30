/*
 * Runs a sign-in and achievement service locally. Initialize sets a time for the answer, and the
 * runtime component polls DeliverDueAnswer from its Update until that time comes and one of the
 * two login events is raised. All calls share the state behind Current(). Unlocks are accepted
 * only while a player is signed in, and are stored one id a line in a file under the persistent
 * data path.
 */
#include "services/MobileGameServices.h"

#include <algorithm>
#include <optional>

#include "engine/Application.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Time.h"

namespace services {

// Answers the services' requests on the main thread, as the platform's runtime does.
class MobileGameServicesRuntime final : public engine::Component {
protected:
    void Update() override { MobileGameServices::DeliverDueAnswer(); }
};

namespace {

struct State {
    engine::Ref<MobileGameServicesRuntime> runtime;
    // Means that a player is signed in, not that the runtime object exists: a successful answer
    // sets it and SignOut clears it.
    bool initialized = false;
    // Read only when the answer is delivered, so a change made while a sign-in is pending still
    // decides its outcome.
    bool refusesLogin = false;
    // Real time at which the pending sign-in is answered.
    std::optional<double> answerDue;
    engine::EventList<> loginSucceeded;
    engine::EventList<> loginFailed;
};

State& Current() {
    static engine::ClassState<State> state;
    return state;
}

std::string UnlocksPath() {
    return engine::FileSystem::Join(engine::Application::PersistentDataPath(),
                                    MobileGameServices::UnlocksFileName);
}

// Takes "\n" and "\r\n", drops empty lines and counts a last line without a line end: "a\r\n\nb"
// gives "a" and "b".
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            lines.emplace_back(line);
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

bool MobileGameServices::IsRuntimeInitialized() {
    return Current().runtime.Get() != nullptr;
}

void MobileGameServices::InitializeRuntime() {
    State& state = Current();
    if (state.runtime.Get() != nullptr) {
        return;
    }
    engine::GameObject* object = engine::GameObject::Create("MobileGameServicesRuntime");
    engine::Object::KeepAcrossLoads(object);
    state.runtime = object->AddComponent<MobileGameServicesRuntime>();
}

bool MobileGameServices::IsInitialized() {
    return Current().initialized;
}

void MobileGameServices::Initialize() {
    InitializeRuntime();
    State& state = Current();
    // A repeated call while an answer is pending keeps the first due time, so the requests share
    // one answer. After that answer, a call starts a new sign-in.
    if (!state.answerDue) {
        state.answerDue = engine::Time::RealtimeSinceStartup() + LoginDelaySeconds;
    }
}

void MobileGameServices::DeliverDueAnswer() {
    State& state = Current();
    // The small tolerance lets a clock value that falls short of the due time by a rounding error
    // count as due.
    if (!state.answerDue || engine::Time::RealtimeSinceStartup() + 1e-9 < *state.answerDue) {
        return;
    }
    // Cleared before the events are raised, so that a handler calling Initialize to try again gets
    // a new due time instead of being ignored.
    state.answerDue.reset();
    if (state.refusesLogin) {
        state.loginFailed.Invoke();
        return;
    }
    // Set before the event, so that its handlers can unlock achievements at once.
    state.initialized = true;
    state.loginSucceeded.Invoke();
}

void MobileGameServices::SignOut() {
    Current().initialized = false;
}

void MobileGameServices::UnlockAchievement(std::string_view id) {
    if (!Current().initialized) {
        engine::Log::Warning("MobileGameServices: no player signed in, the unlock of " + std::string(id) +
                             " is refused");
        return;
    }
    const std::string path = UnlocksPath();
    std::string text;
    // A file that does not exist yet is no error: `text` stays empty and this unlock becomes its
    // first line.
    if (engine::FileSystem::Exists(path)) {
        base::Result<std::string> read = engine::FileSystem::ReadText(path);
        if (!read) {
            // The recorded unlocks stay as they are rather than be replaced by this one alone.
            engine::Log::Error("MobileGameServices: the unlock of " + std::string(id) +
                               " is not recorded: " + read.Message());
            return;
        }
        text = std::move(*read);
    }
    const std::vector<std::string> unlocked = SplitLines(text);
    // An id already recorded ends the call without rewriting the file, so repeating an unlock does
    // no harm.
    if (std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end()) {
        return;
    }
    // Without this, a file ending in "a" with no line end would turn the new id "b" into a single
    // line "ab".
    if (!text.empty() && text.back() != '\n') {
        text += '\n';
    }
    text.append(id).append("\n");
    if (engine::Status written = engine::FileSystem::WriteText(path, text); !written) {
        engine::Log::Error("MobileGameServices: the unlock of " + std::string(id) +
                           " is not recorded: " + written.Message());
    }
}

engine::EventList<>& MobileGameServices::LoginSucceeded() {
    return Current().loginSucceeded;
}

engine::EventList<>& MobileGameServices::LoginFailed() {
    return Current().loginFailed;
}

void MobileGameServices::SetRefusesLogin(bool refuses) {
    Current().refusesLogin = refuses;
}

std::vector<std::string> MobileGameServices::UnlockedIds() {
    base::Result<std::string> read = engine::FileSystem::ReadText(UnlocksPath());
    // A failed read, including that of a file not yet written, gives an empty list.
    return read ? SplitLines(*read) : std::vector<std::string>{};
}

}  // namespace services
