#pragma once

#include "adventure/FrameworkActionList.h"
#include "engine/Object.h"

namespace adventure {

// The object that runs one action-list asset and goes away when the asset's steps are done.
template <class E>
class FrameworkRuntimeActionList : public FrameworkActionList<E> {
protected:
    void Finished() override { engine::Object::Destroy(this->GetGameObject()); }
};

}  // namespace adventure
