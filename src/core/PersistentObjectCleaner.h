#pragma once

#include "engine/Component.h"

// Scene component that destroys every object of the persistent-object registry when it is created.
class PersistentObjectCleaner : public engine::Component {
protected:
    void Awake() override;
};
