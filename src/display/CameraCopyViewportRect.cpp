#include "display/CameraCopyViewportRect.h"

void CameraCopyViewportRect::LateUpdate() {
    const engine::Camera* reference = ReferenceCamera.Get();
    engine::Camera* mine = MyCamera.Get();
    if (reference == nullptr || mine == nullptr) {
        return;
    }
    // Only a change of the vertical extent is followed; x and width alone are not copied.
    if (reference->rect.y != mine->rect.y || reference->rect.height != mine->rect.height) {
        mine->rect = reference->rect;
    }
    if (CopyOrthoSize && reference->orthographicSize != mine->orthographicSize) {
        mine->orthographicSize = reference->orthographicSize;
    }
}
