#pragma once

#include "engine/Component.h"

// Components that scenes carry for platforms this build does not serve; they do nothing.
class CustomSteamInvoker : public engine::Component {};
class IOSDisableOnStart : public engine::Component {};
