/*
 * Sends the preset address and a passed one down the same path, which logs it before opening it.
 */
#include "ui/ApplicationOpenUrlEffect.h"

#include "engine/Application.h"
#include "engine/Log.h"

void ApplicationOpenUrlEffect::GoToPresetURL() {
    GoToCustomURL(Url);
}

void ApplicationOpenUrlEffect::GoToCustomURL(std::string url) {
    engine::Log::Warning("Tnw - ApplicationOpenUrlEffect - Opening \"" + url + "\"");
    engine::Application::OpenURL(url);
}
