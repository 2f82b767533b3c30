#include "ui/UiTypes.h"

#include "ui/MessageDataManager.h"

void RegisterUiTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    MessageDataManager::RegisterType();
}
