#pragma once

#include <vector>

#include "localization/LocalizationPiece.h"
#include "localization/LocalizationTextAssignBase.h"

// A user-interface text made of pieces, each a localized key or a raw value, joined in order.
class LocalizationUITextAssignMultipleKey : public LocalizationTextAssignBase {
public:
    std::vector<LocalizationPiece> Pieces;

    // Draws the pieces now (and subscribes when the first external setup should).
    void ExternalSetup();

protected:
    void UpdateContent() override;
};
