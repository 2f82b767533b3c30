/*
 * Assigns a single callback that forwards episode 1's old and new language numbers unchanged;
 * installing again replaces the handler instead of adding a second one.
 */
#include "localization/LocalizationSeams.h"

#include "adventure/Episode01.h"
#include "framework_integration/ep01/FrameworkOptionsEvents.h"

void LocalizationSeams::Install() {
    adventure::FrameworkSeams<Qv_Episode01::Ep>::Get().languageNumberChanged = [](int oldNumber,
                                                                                  int newNumber) {
        Qv_Episode01::FrameworkOptionsEvents::OnLanguageNumberChanged.Invoke(oldNumber, newNumber);
    };
}
