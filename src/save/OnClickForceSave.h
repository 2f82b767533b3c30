#pragma once

#include "engine/Component.h"

// A scene component kept for the scenes that hold it; it has no behaviour.
class OnClickForceSave : public engine::Component {};
