/*
 * Sets the build switch of each listed scene to one value.
 */
#include "bundles/SceneSetupEditorData.h"

void SceneSetupEditorData::SetAllScenesEnabledValue(bool value) {
    for (SceneSetupData& row : SceneSetupDataList) {
        row.IsEnabled = value;
    }
}
