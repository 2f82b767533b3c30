/*
 * Ties the names that content uses to the C++ classes, fields and operations of the achievement
 * system. One guarded function does it all: first the data asset's types, then the scene
 * components, then one unlock step per episode. The steps share a class template, so a helper
 * template registers each of them in the class table of its own episode, while the components go
 * to the engine's common registry.
 */
#include "achievements/AchievementsTypes.h"

#include <string>

#include "achievements/ActionUnlockAchievement.h"
#include "achievements/CrossplatformAchievementDataManager.h"
#include "achievements/CrossplatformAchievementManager.h"
#include "achievements/SignInOutManager.h"
#include "achievements/TarnwickGameServicesManager.h"
#include "achievements/ep02/SlumbearMillionaireAchievementTracker.h"
#include "achievements/ep02/SocialButterflyAchievementTracker.h"
#include "adventure/Ep.h"
#include "engine/TypeBuilder.h"

namespace {

// Registers the unlock step of episode N in that episode's own action table. The name is the
// episode's namespace prefix followed by the step's TypeName, which is ActionUnlockAchievement
// below episode 3 and ActionUnlockSteamAchievement from 3 on, so an action list has to use the
// name that belongs to its episode.
template <int N, class Achievement>
void RegisterUnlockStep() {
    using E = adventure::Ep<N>;
    using Step = ActionUnlockAchievementStep<E, Achievement>;
    using Action = adventure::FrameworkAction<E>;
    // The extra "template" words are required because Register and Base are member templates of
    // types that depend on N; without them the compiler would read "<" as less-than.
    Action::ClassTable::template Register<Step>(std::string(E::namespacePrefix) + Step::TypeName)
        .template Base<Action>()
        .Field("AchievementToUnlock", &Step::AchievementToUnlock);
}

}  // namespace

void RegisterAchievementsTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work starts, so a nested call made during registration would return at once
    // instead of registering twice.
    registered = true;
    using engine::TypeRegistry;
    // The data manager keeps its own once-only flag, because its Instance() also registers these
    // types when it is asked for the asset before this function has run.
    CrossplatformAchievementDataManager::RegisterType();
    TypeRegistry::Component<TarnwickGameServicesManager>("TarnwickGameServicesManager")
        .Operation("SignIn", &TarnwickGameServicesManager::SignIn)
        .Operation("SignOut", &TarnwickGameServicesManager::SignOut);
    using Manager = CrossplatformAchievementManager;
    // The string is what content refers to and the pointer is the member it reaches: a C++ member
    // can be renamed freely as long as its string stays. AchievementTest is added as a routine,
    // not an operation, since it runs over several frames.
    TypeRegistry::Component<Manager>("CrossplatformAchievementManager")
        .Field("UseAchievementTest", &Manager::UseAchievementTest)
        .Field("TestAchievementsCountPerEpisode", &Manager::TestAchievementsCountPerEpisode)
        .Field("DelayBetweenAchievementUnlocks", &Manager::DelayBetweenAchievementUnlocks)
        .Routine("AchievementTest", &Manager::AchievementTest);
    using SignIn = SignInOutManager;
    TypeRegistry::Component<SignIn>("SignInOutManager")
        .Field("ButtonsRootObject", &SignIn::ButtonsRootObject)
        .Field("LogInButton", &SignIn::LogInButton)
        .Field("LogOutButton", &SignIn::LogOutButton)
        .Field("SignInOutBlockingCanvas", &SignIn::SignInOutBlockingCanvas)
        .Operation("OnLogInClicked", &SignIn::OnLogInClicked)
        .Operation("OnLogOutClicked", &SignIn::OnLogOutClicked)
        .Operation("RefreshLogInOutButtonVisibility", &SignIn::RefreshLogInOutButtonVisibility)
        .Operation("StartBlocking", &SignIn::StartBlocking)
        .Operation("StopBlocking", &SignIn::StopBlocking);
    TypeRegistry::Component<VTL_Episode02::SlumbearMillionaireAchievementTracker>(
        "VTL_Episode02.SlumbearMillionaireAchievementTracker")
        .Operation("AddCorrectAnswer",
                   &VTL_Episode02::SlumbearMillionaireAchievementTracker::AddCorrectAnswer);
    TypeRegistry::Component<VTL_Episode02::SocialButterflyAchievementTracker>(
        "VTL_Episode02.SocialButterflyAchievementTracker")
        .Operation("AddSocialInteraction",
                   &VTL_Episode02::SocialButterflyAchievementTracker::AddSocialInteraction);
    // Each number must go with its own episode's enumeration. The step passes its enumerator to
    // the manager, where the enumerator's type picks the overload and with it the episode list
    // that is searched.
    RegisterUnlockStep<1, VTL_Episode01::AchievementType>();
    RegisterUnlockStep<2, VTL_Episode02::AchievementAPIName>();
    RegisterUnlockStep<3, Qv_Episode03::AchievementAPIName>();
    RegisterUnlockStep<4, VTL_Episode04::AchievementAPIName>();
}
