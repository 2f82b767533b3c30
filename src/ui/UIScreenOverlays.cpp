/*
 * Registers a describer named "fade" that adds one line with the loading screen's alpha, or
 * nothing while its canvas or group is missing or the canvas is not active.
 */
#include "ui/UIScreenOverlays.h"

#include "bundles/CustomLoadingScreen.h"
#include "engine/NumberFormat.h"
#include "engine/ui/ScreenOverlays.h"

void UIScreenOverlays::Install() {
    engine::ScreenOverlays::Set("fade", &DescribeFade);
}

void UIScreenOverlays::DescribeFade(std::vector<std::string>& lines) {
    // Looked up, not asked for: drawing the screen must not create the loading screen.
    const auto* screen = engine::Object::FindObjectOfType<VTL_123::CustomLoadingScreen>(true);
    const engine::Canvas* canvas = screen != nullptr ? screen->Canvas.Get() : nullptr;
    const engine::CanvasGroup* group = screen != nullptr ? screen->CanvasGroup.Get() : nullptr;
    if (canvas == nullptr || group == nullptr || !canvas->IsActiveAndEnabled()) {
        return;
    }
    // Two decimals: an alpha of 0.5 reads "fade 0.50".
    lines.push_back("fade " + engine::FormatFixed(group->alpha, 2));
}
