#include "services/MobileGameServices.h"

#include "engine/ClassState.h"

namespace services {

namespace {

struct State {
    bool initialized = false;
    bool refusesLogin = false;
    std::vector<std::string> unlocked;
    engine::EventList<> loginSucceeded;
    engine::EventList<> loginFailed;
};

State& Current() {
    static engine::ClassState<State> state;
    return state;
}

}  // namespace

bool MobileGameServices::IsInitialized() {
    return Current().initialized;
}

void MobileGameServices::Initialize() {
    State& state = Current();
    if (state.refusesLogin) {
        state.loginFailed.Invoke();
        return;
    }
    state.initialized = true;
    state.loginSucceeded.Invoke();
}

void MobileGameServices::SignOut() {
    Current().initialized = false;
}

void MobileGameServices::UnlockAchievement(std::string_view id) {
    Current().unlocked.emplace_back(id);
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

const std::vector<std::string>& MobileGameServices::UnlockedIds() {
    return Current().unlocked;
}

}  // namespace services
