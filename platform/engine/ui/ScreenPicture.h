#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector2.h"

namespace engine {

class Camera;
class GameObject;
class SpriteRenderer;

// The headless engine's drawing: a text picture of what the world's sprites and the user interface
// show, for players of the headless build, bug reports and tests. One element a line, so two runs of
// one game draw the same lines.
//
// The world's sprites, lines and meshes come first, the furthest back first (sorting order, then scene load
// order and hierarchy order): "sprite <path> "<sprite>" at X,Y", "line <path> N points from X,Y to X,Y at
// X,Y" or "mesh <path> at X,Y", then "turned D" (the object's own turn about z in degrees, not 0), "scale
// X,Y" (not 1,1), "order N" (not 0), "alpha A" (a sprite's colour or a line's start colour below 1) and what
// its material and property block draw with that effects animate: "<texture> U,V" for each texture offset not
// at zero, "<colour> alpha A" for each colour below 1 and "<float> V" for each float of the block. A sprite
// shows while its renderer is enabled, names a sprite and its object is active; a line or a mesh while its
// renderer is enabled (a line with points) and its object active. Then each full-screen effect that drew in
// the last draw step: "effect <path> <type> "<shader>"" (the shader it drew the picture through, empty when
// it copied the picture unchanged), then "<float> V" for each float its material gave the shader. Then what
// sounds, in scene and hierarchy order: "sound <path> "<clip>" at S" for each enabled source of an active
// object that plays or holds a clip ("loop", "paused" where they apply), and "sound <path> "<clip>" once"
// while the source's last one-shot lasts. Canvases come in draw order (the furthest back first: sorting
// order, then scene load order with the kept-across-loads scene last, then hierarchy order); a canvas shows
// while its object is active, the component enabled and, when it is drawn through a camera, that camera's
// culling mask holds the canvas's layer. Under each canvas, indented two blanks a level, every active object
// in hierarchy order. A line reads "<kind> <path>" and then, where they apply: the shown text in double
// quotes; what a raw image shows of a texture drawn at run time (a video: "video \"<clip>\" at <seconds>");
// "at X,Y" for an element placed in the world (a UI rectangle under a canvas drawn through a camera): where
// its world position falls on the screen, in pixels from the bottom left; "anchored X,Y" (a rect transform's
// anchored position, not at zero) and, for an element not drawn through a camera, "world X,Y" (its world
// position, not at zero); "colour R,G,B" (a graphic not white); "order N" (a canvas not at 0); "on" or "off"
// (toggle); "value V" (slider); "interactable" or "not interactable" (button, toggle, slider); "selected";
// "fill F" for an image filled less than whole (a radial ring); "alpha A" when the canvas groups above it and
// its own colour leave less than 1. The overlays' lines come next, and last the debug text layer: "debug" and
// the quoted text of each immediate-mode label of the last frame.
class ScreenPicture {
public:
    static std::vector<std::string> Draw();

    // "<scene>/<root>/.../<name>", the path the picture names the object by.
    static std::string PathOf(const GameObject& object);
    // canvas, button, toggle, slider, text, image or panel (anything else).
    static std::string_view KindOf(const GameObject& object);
    // The text of its own enabled text component; an element without one shows the first drawn text
    // below it (a button's label), else nothing.
    static std::string ShownText(const GameObject& object);
    // Where an element placed in the world (a UI rectangle under a canvas drawn through a live camera)
    // stands on the screen, in pixels from the bottom left; nothing for other elements. The second form
    // takes the camera the element is drawn through.
    static std::optional<Vector2> OnScreenAt(const GameObject& object);
    static std::optional<Vector2> OnScreenAt(const GameObject& object, const Camera* camera);
    // The element drawn on top at a screen point (in pixels from the bottom left): of the shown elements
    // with a UI rectangle that holds the point, the last one drawn; nothing when there is none.
    static GameObject* ElementAt(Vector2 point);
    // Whether a button, toggle or slider takes clicks now; nothing for other elements.
    static std::optional<bool> Interactable(const GameObject& object);
    // The sprite renderer of the object while it draws a sprite; nothing otherwise.
    static const SpriteRenderer* DrawnSprite(const GameObject& object);
    // The event system's current selection.
    static bool IsSelected(const GameObject& object);

    // Text in double quotes with \\, \", \n, \r, \t and \xHH escapes, so an element stays on one line.
    static std::string Quote(std::string_view text);
    // The text back from its quoted form; nothing when it is not one.
    static std::optional<std::string> Unquote(std::string_view quoted);
};

}  // namespace engine
