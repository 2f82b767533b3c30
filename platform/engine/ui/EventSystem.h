#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/BaseInputModule.h"

namespace engine {

// Holds the user interface's current selection and runs the input module on its object. The current
// event system is the one made current, else the first one enabled.
class EventSystem : public Component {
public:
    Ref<GameObject> firstSelected;

    static EventSystem* Current();
    static void SetCurrent(EventSystem* events);
    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // A change of selection sends the deselect event to the object selected before.
    void SetSelectedGameObject(GameObject* object);
    // Takes the first enabled input module on this object as the one it runs.
    void UpdateModules();
    BaseInputModule* CurrentInputModule() const { return module_.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    Ref<GameObject> selected_;
    Ref<BaseInputModule> module_;
};

}  // namespace engine
