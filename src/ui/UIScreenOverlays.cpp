#include "ui/UIScreenOverlays.h"

#include "bundles/CustomLoadingScreen.h"
#include "engine/NumberFormat.h"
#include "engine/ui/ScreenOverlays.h"
#include "engine/ui/ScreenPicture.h"
#include "ui/MessageSystem.h"

void UIScreenOverlays::Install() {
    engine::ScreenOverlays::Set("fade", &DescribeFade);
    engine::ScreenOverlays::Set("message box", &DescribeMessageBox);
}

void UIScreenOverlays::DescribeFade(std::vector<std::string>& lines) {
    // Looked up, not asked for: drawing the screen must not create the loading screen.
    const auto* screen = engine::Object::FindObjectOfType<VTL_123::CustomLoadingScreen>(true);
    const engine::Canvas* canvas = screen != nullptr ? screen->Canvas.Get() : nullptr;
    const engine::CanvasGroup* group = screen != nullptr ? screen->CanvasGroup.Get() : nullptr;
    if (canvas == nullptr || group == nullptr || !canvas->IsActiveAndEnabled()) {
        return;
    }
    lines.push_back("fade " + engine::FormatFixed(group->alpha, 2));
}

void UIScreenOverlays::DescribeMessageBox(std::vector<std::string>& lines) {
    if (!MessageSystem::IsMessageWindowShown()) {
        return;
    }
    // The box holds its texts' keys until the display shows them localized.
    using engine::ScreenPicture;
    lines.push_back("message box " + MessageSystemMessageTypeName(MessageSystem::GetCurrentMessageType()));
    lines.push_back("  title " + ScreenPicture::Quote(MessageSystem::TitleKey()));
    lines.push_back("  text " + ScreenPicture::Quote(MessageSystem::MessageKey()));
    if (MessageSystem::IsYesButtonShown()) {
        lines.push_back("  button yes " + ScreenPicture::Quote(MessageSystem::YesKey()));
    }
    if (MessageSystem::IsNoButtonShown()) {
        lines.push_back("  button no " + ScreenPicture::Quote(MessageSystem::NoKey()));
    }
}
