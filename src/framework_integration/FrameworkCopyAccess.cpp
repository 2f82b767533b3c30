#include "framework_integration/FrameworkCopyAccess.h"

// The framework copies do not yet offer their service locators to the system, so no copy has any
// service: the core's operations take their no-framework paths.

bool FrameworkCopyAccess::HasPlayer(int) {
    return false;
}
bool FrameworkCopyAccess::HasStateHandler(int) {
    return false;
}
void FrameworkCopyAccess::SetPausedState(int) {}
void FrameworkCopyAccess::RestoreLastNonPausedState(int) {}
void FrameworkCopyAccess::UnpauseSceneSettingsWithPlayerInputTimeScale() {}
void FrameworkCopyAccess::ChangeSceneByName(int, const char*) {}
bool FrameworkCopyAccess::HasPlayerMenus(int) {
    return false;
}
bool FrameworkCopyAccess::ArePauseMenusOn(int) {
    return false;
}
bool FrameworkCopyAccess::HasSaveSystem(int) {
    return false;
}
bool FrameworkCopyAccess::HasOptions(int) {
    return false;
}
void FrameworkCopyAccess::GatherSaveFiles(int) {}
void FrameworkCopyAccess::ReloadOptions(int) {}
std::optional<int> FrameworkCopyAccess::LanguageNumber(int) {
    return std::nullopt;
}
