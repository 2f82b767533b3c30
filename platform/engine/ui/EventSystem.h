#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

// Holds the user interface's current selection; the enabled one is Current().
class EventSystem : public Component {
public:
    Ref<GameObject> firstSelected;

    static EventSystem* Current();
    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Ref<GameObject> selected_;
};

}  // namespace engine
