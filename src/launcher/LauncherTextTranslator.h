#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// Puts one of a list of fixed texts, one per language index, on the label of its own object, following
// the current language.
class LauncherTextTranslator : public engine::Component {
public:
    std::vector<std::string> Translations;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged(int oldIndex, int newIndex);

    engine::Ref<engine::Text> _text;
};
