#pragma once

#include "engine/Component.h"

namespace VTL_Episode02 {

// Authoring aid of episode 2's language label: its operation reads the framework's current language name
// and changes nothing.
class VTLLanguageLabelLocalisator : public engine::Component {
public:
    void SetTextToCurrentLanguage();
};

}  // namespace VTL_Episode02
