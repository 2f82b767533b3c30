#pragma once

#include <string>
#include <vector>

#include "localization/LocalizationTextAssignBase.h"

// The text of one localization key, optionally formatted with parameters that may themselves be keys.
class LocalizationSingleKeyTextAssign : public LocalizationTextAssignBase {
public:
    std::vector<std::string> Params;
    // Each parameter is looked up as a key before it is formatted in.
    bool LocalizeParameters = false;
    int ParamsLength = 0;

    // Takes a new key (and parameters, when any are given; otherwise the earlier ones stay) and draws it.
    void SetupKeyAndLocalize(const std::string& newKey, const std::vector<std::string>& parameters,
                             bool localizeParameters);
    // Shows the text as it is, without a lookup.
    void SetRawValueExplicit(std::string rawValue) { SetShownText(std::move(rawValue)); }

protected:
    // The field that holds the key.
    virtual std::string& Key() = 0;

    void PrepareOnEnable() override { ParamsLength = static_cast<int>(Params.size()); }
    void UpdateContent() override;
};
