#include "achievements/AchievementsTypes.h"

#include "achievements/CrossplatformAchievementManager.h"
#include "achievements/TarnwickGameServicesManager.h"
#include "engine/TypeBuilder.h"

void RegisterAchievementsTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    engine::TypeRegistry::Component<TarnwickGameServicesManager>("TarnwickGameServicesManager")
        .Operation("SignIn", &TarnwickGameServicesManager::SignIn);
    engine::TypeRegistry::Component<CrossplatformAchievementManager>("CrossplatformAchievementManager");
}
