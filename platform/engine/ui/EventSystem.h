#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/ui/BaseInputModule.h"

namespace engine {

// Holds the user interface's current selection and runs the input module on its object. The current
// event system is the one made current, else the first one enabled. After the module it follows the
// module's pointer: when the pointer moves (or the element it was over is hidden), the element under it is
// looked up again, and when that changes the objects left get the pointer-exit event and those reached
// the pointer-enter event, each element with its parents up to the one the two share.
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
    // The element the pointer was over at the last look (ScreenPicture::ElementAt); nothing when none.
    GameObject* PointerOver() const { return pointerOver_.Get(); }
    // The pointer stands at that screen point, or nowhere.
    void MovePointer(std::optional<Vector2> point);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    Ref<GameObject> selected_;
    Ref<BaseInputModule> module_;
    Ref<GameObject> pointerOver_;
    std::optional<Vector2> pointerAt_;
    bool pointerWasOver_ = false;
};

}  // namespace engine
