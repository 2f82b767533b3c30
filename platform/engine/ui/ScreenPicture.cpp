/*
 * Turns the loaded scenes into lines of text and finds the element at a screen point. Recursive
 * walks from the scenes' root objects gather renderers, sounds and canvases, and leave out a whole
 * subtree once its top object is inactive or about to be destroyed. Renderers and canvases are
 * then sorted by sorting order, with ties left in the order the walk met them. Drawing the
 * elements and searching for one use the same canvas order and the same descent, handing the
 * camera down from parent to child, so a change to one walk has to be made in the other too.
 */
#include "engine/ui/ScreenPicture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/AudioSource.h"
#include "engine/GUILayout.h"
#include "engine/GameObject.h"
#include "engine/ImageEffect.h"
#include "engine/LineRenderer.h"
#include "engine/MeshRenderer.h"
#include "engine/NumberFormat.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Shader.h"
#include "engine/SpriteRenderer.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenOverlays.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::string Pair(float x, float y) {
    return FormatFixed(x, 2) + "," + FormatFixed(y, 2);
}

// Tests the printed text and not the floats, so a value that rounds to zero counts as zero. The
// signed forms are there because a small negative such as -0.004 can print as -0.00.
bool IsZero(const std::string& pair) {
    return pair == "0.00,0.00" || pair == "-0.00,0.00" || pair == "0.00,-0.00" || pair == "-0.00,-0.00";
}

// An object destroyed this frame is gone before the player could see it.
bool Drawn(const GameObject& object) {
    return object.ActiveInHierarchy() && !object.IsDestroyPending();
}

// The object's own component of that kind while it is enabled.
template <class T>
const T* Own(const GameObject& object) {
    const T* component = object.GetComponent<T>();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

// What a raw image shows of a texture drawn at run time (a video's picture); nothing for other textures.
std::string ShownPicture(const GameObject& object) {
    const RawImage* image = Own<RawImage>(object);
    // dynamic_cast gives null for a null pointer as well as for a texture of another kind, so the
    // one test below covers a missing image, a missing texture and a plain one.
    const auto* texture =
        image != nullptr ? dynamic_cast<const RenderTexture*>(image->MainTexture()) : nullptr;
    return texture != nullptr ? texture->Picture() : std::string();
}

// Searches depth first, the object before its children and the children in order, so of two labels
// the earlier in the hierarchy wins. An undrawn object ends the search of its subtree, while a
// disabled text only passes it on to the children.
const Text* FirstDrawnText(const GameObject& object) {
    if (!Drawn(object)) {
        return nullptr;
    }
    if (const Text* text = Own<Text>(object)) {
        return text;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (const Text* text = FirstDrawnText(*object.Child(i))) {
            return text;
        }
    }
    return nullptr;
}

// Multiplies the alpha of the enabled canvas groups on the object and on its ancestors with that
// of the object's own graphic. Two groups at 0.5 around a text at 0.8 give 0.5 * 0.5 * 0.8 = 0.2.
// The colours of graphics further up do not count, and of the object's own graphics only one does:
// text before image before raw image.
float Alpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->IsEnabled()) {
                alpha *= group->alpha;
            }
        }
    }
    if (const Text* text = Own<Text>(object)) {
        alpha *= text->color.a;
    } else if (const Image* image = Own<Image>(object)) {
        alpha *= image->color.a;
    } else if (const RawImage* raw = Own<RawImage>(object)) {
        alpha *= raw->color.a;
    }
    return alpha;
}

// A canvas drawn through a camera shows only where that camera draws the canvas's layer.
bool CameraDraws(const Canvas& canvas) {
    const Camera* camera = canvas.worldCamera.Get();
    const int layer = canvas.GetGameObject()->Layer();
    // The range test has to come before the shift, because shifting a 32-bit value by a negative
    // count or by 32 and more is undefined. A layer outside 0 to 31 counts as drawn, and so does a
    // canvas without a camera. Layer 5 tests the bit 1 << 5 = 32 of the mask.
    return camera == nullptr || layer < 0 || layer >= 32 ||
           (static_cast<std::uint32_t>(camera->cullingMask) & (1u << static_cast<unsigned>(layer))) != 0;
}

// Gathers only the outermost canvas of each branch. A canvas nested inside it is reached later,
// when DrawElement or FindAt descends from the outer one, so gathering it here as well would draw
// it twice.
void CollectCanvases(GameObject& object, std::vector<GameObject*>& canvases) {
    if (!Drawn(object)) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        if (canvas->IsEnabled() && CameraDraws(*canvas)) {
            canvases.push_back(&object);
        }
        // This return stands outside the test above, so a canvas that is disabled or that its
        // camera does not draw also hides the canvases beneath it.
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectCanvases(*object.Child(i), canvases);
    }
}

// The camera an element is drawn through: its own canvas's while that camera lives, else the one of the
// canvas it sits in (outer; none for a canvas over the screen).
const Camera* DrawnThrough(const GameObject& object, const Camera* outer) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    const Camera* camera = canvas != nullptr ? canvas->worldCamera.Get() : nullptr;
    // A disabled camera is treated like a missing one, and the element falls back to the outer
    // camera.
    return camera != nullptr && camera->IsEnabled() ? camera : outer;
}

// Builds one element's line without its indentation, which DrawElement adds. The camera is the one
// already worked out for this element, null for an element over the screen. The order of the steps
// below is the order of the parts in the line, so moving one changes the picture's format.
std::string Describe(const GameObject& object, const Camera* camera) {
    std::string line(ScreenPicture::KindOf(object));
    line += ' ';
    line += ScreenPicture::PathOf(object);
    if (const Text* text = Own<Text>(object)) {
        line += ' ' + ScreenPicture::Quote(text->text);
    }
    // The picture text goes in as the texture gives it, without another pair of quotes around it.
    if (const std::string picture = ShownPicture(object); !picture.empty()) {
        line += ' ' + picture;
    }
    const std::optional<Vector2> at = ScreenPicture::OnScreenAt(object, camera);
    if (at) {
        line += " at " + Pair(at->x, at->y);
    }
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        // Formatting comes before the test, so an offset of 0.001 prints as 0.00 and adds nothing
        // to the line.
        if (const std::string anchored = Pair(rect->anchoredPosition.x, rect->anchoredPosition.y);
            !IsZero(anchored)) {
            line += " anchored " + anchored;
        }
        // Drawn through a camera, the element's place on the screen above says where it is.
        if (const std::string world = Pair(rect->position.x, rect->position.y); !at && !IsZero(world)) {
            line += " world " + world;
        }
    }
    if (const Graphic* graphic = Own<Graphic>(object)) {
        // Only red, green and blue are looked at here; the colour's alpha goes into the combined
        // alpha at the end of the line.
        if (const Color c = graphic->color; c.r != 1.0f || c.g != 1.0f || c.b != 1.0f) {
            line += " colour " + FormatFixed(c.r, 2) + "," + FormatFixed(c.g, 2) + "," + FormatFixed(c.b, 2);
        }
    }
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->sortingOrder != 0) {
        line += " order " + FormatInt(canvas->sortingOrder);
    }
    if (const auto* toggle = object.GetComponent<Toggle>()) {
        line += toggle->isOn ? " on" : " off";
    } else if (const auto* slider = object.GetComponent<Slider>()) {
        line += " value " + FormatFixed(slider->value, 2);
    }
    if (const std::optional<bool> interactable = ScreenPicture::Interactable(object)) {
        line += *interactable ? " interactable" : " not interactable";
    }
    if (ScreenPicture::IsSelected(object)) {
        line += " selected";
    }
    if (const Image* image = Own<Image>(object); image != nullptr && image->fillAmount < 1.0f) {
        line += " fill " + FormatFixed(image->fillAmount, 2);
    }
    // The rounded text is compared, so an alpha of 0.998 prints as 1.00 and is left out.
    if (const std::string alpha = FormatFixed(Alpha(object), 2); alpha != "1.00") {
        line += " alpha " + alpha;
    }
    return line;
}

// Writes the parent's line before those of its children, so a later line lies over an earlier one.
// A disabled canvas met on the way down takes its whole subtree out of the picture.
void DrawElement(const GameObject& object, int depth, const Camera* outer, std::vector<std::string>& lines) {
    if (!Drawn(object)) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && !canvas->IsEnabled()) {
        return;
    }
    // The children get this camera and not the outer one, so a nested canvas with its own camera
    // passes that on to everything below it.
    const Camera* camera = DrawnThrough(object, outer);
    lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + Describe(object, camera));
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        DrawElement(*object.Child(i), depth + 1, camera, lines);
    }
}

// The world's renderers that draw: sprites, and meshes while their renderer is enabled.
void CollectRenderers(const GameObject& object, std::vector<const Renderer*>& renderers) {
    if (!Drawn(object)) {
        return;
    }
    // One object can add a sprite, a mesh and a line, each with its own entry. The sort in Draw is
    // stable, so entries with equal sorting order stay in this sequence.
    if (const SpriteRenderer* sprite = ScreenPicture::DrawnSprite(object)) {
        renderers.push_back(sprite);
    }
    if (const MeshRenderer* mesh = Own<MeshRenderer>(object)) {
        renderers.push_back(mesh);
    }
    // DescribeRenderer reads the first and the last point, so a line without points must not get
    // into the list.
    if (const LineRenderer* line = Own<LineRenderer>(object); line != nullptr && line->PositionCount() > 0) {
        renderers.push_back(line);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectRenderers(*object.Child(i), renderers);
    }
}

// What a renderer's material and property block draw with that effects animate: the offsets of its
// textures that are not at zero, its colours that are less than opaque, and the floats of its block.
std::string MaterialValues(const Renderer& renderer) {
    std::string values;
    if (const Material* material = renderer.sharedMaterial.get()) {
        for (const MaterialTexture& texture : material->textures) {
            if (const std::string offset = Pair(texture.offset.x, texture.offset.y); !IsZero(offset)) {
                values += " " + texture.name + " " + offset;
            }
        }
        for (const MaterialColor& color : material->colors) {
            if (const std::string alpha = FormatFixed(color.value.a, 2); alpha != "1.00") {
                values += " " + color.name + " alpha " + alpha;
            }
        }
    }
    // The block is read into a local one, and its floats are keyed by property id, so each id is
    // turned back into a name for the line. Unlike offsets and alphas, a float is written even
    // when it is zero.
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    for (const auto& [id, value] : block.Floats()) {
        values += " " + Shader::IDToProperty(id) + " " + FormatFixed(value, 2);
    }
    return values;
}

// Tells the kinds apart by casting, and whatever is neither a sprite nor a line is written as a
// mesh. That holds because CollectRenderers gathers just these three kinds; a new kind needs its
// own branch here. For a mesh alpha stays at 1, so its line shows no alpha of its own.
std::string DescribeRenderer(const Renderer& renderer) {
    const GameObject& object = *renderer.GetGameObject();
    const Vector3 at = object.Position();
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
    const auto* drawnLine = dynamic_cast<const LineRenderer*>(&renderer);
    std::string line;
    float alpha = 1.0f;
    if (sprite != nullptr) {
        line = "sprite " + ScreenPicture::PathOf(object) + " " + ScreenPicture::Quote(sprite->sprite);
        alpha = sprite->color.a;
    } else if (drawnLine != nullptr) {
        const Vector3 from = drawnLine->positions.front();
        const Vector3 to = drawnLine->positions.back();
        line = "line " + ScreenPicture::PathOf(object) + " " + FormatInt(drawnLine->PositionCount()) +
               " points from " + Pair(from.x, from.y) + " to " + Pair(to.x, to.y);
        alpha = drawnLine->startColor.a;
    } else {
        line = "mesh " + ScreenPicture::PathOf(object);
    }
    line += " at " + Pair(at.x, at.y);
    // The object's own turn about the axis into the screen and its scale, where an effect changed them.
    const float turned = std::fmod(std::fmod(object.EulerAngles().z, 360.0f) + 360.0f, 360.0f);
    // The nested fmod brings the angle into one turn: -90 becomes -90 + 360 = 270, and 450 becomes
    // 90 + 360 = 450 and then 90. An angle just under a full turn, such as 359.998, prints as
    // 360.00, which is why that text is left out as well as 0.00.
    if (const std::string degrees = FormatFixed(turned, 2); degrees != "0.00" && degrees != "360.00") {
        line += " turned " + degrees;
    }
    const Vector3 scale = object.LocalScale();
    // The scale along z does not appear in the line, whatever its value.
    if (const std::string scaled = Pair(scale.x, scale.y); scaled != "1.00,1.00") {
        line += " scale " + scaled;
    }
    if (renderer.sortingOrder != 0) {
        line += " order " + FormatInt(renderer.sortingOrder);
    }
    if (const std::string shown = FormatFixed(alpha, 2); shown != "1.00") {
        line += " alpha " + shown;
    }
    return line + MaterialValues(renderer);
}

// What sounds: every enabled audio source of an active object that plays or holds a clip, and the last
// one-shot of each while it lasts.
void CollectSounds(const GameObject& object, std::vector<std::string>& lines) {
    if (!Drawn(object)) {
        return;
    }
    for (const AudioSource* source : object.GetComponents<AudioSource>()) {
        if (!source->IsEnabled()) {
            continue;
        }
        const std::string path = ScreenPicture::PathOf(object);
        // A paused source keeps its line, marked as paused, so the picture tells it from a stopped
        // one.
        if (source->clip && (source->IsPlaying() || source->IsPaused())) {
            lines.push_back("sound " + path + " " + ScreenPicture::Quote(source->clip->Name()) + " at " +
                            FormatFixed(source->GetTime(), 2) + (source->loop ? " loop" : "") +
                            (source->IsPaused() ? " paused" : ""));
        }
        // This is a test of its own and not an else, so a source that plays its clip and a
        // one-shot together gives two lines. LastOneShot is dereferenced without a check, relying
        // on there being one while it sounds.
        if (source->IsOneShotSounding()) {
            lines.push_back("sound " + path + " " + ScreenPicture::Quote(source->LastOneShot()->Name()) +
                            " once");
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectSounds(*object.Child(i), lines);
    }
}

// The shown canvases, the furthest back first.
std::vector<GameObject*> CanvasesInDrawOrder() {
    std::vector<GameObject*> canvases;
    for (Scene* scene : SceneManager::LoadedScenesWithKept()) {
        for (GameObject* root : scene->RootObjects()) {
            CollectCanvases(*root, canvases);
        }
    }
    // Stability keeps canvases of equal order as the walk found them: A, B and C with orders 1, 0
    // and 1 come out as B, A, C. The canvas pointers need no null check, since CollectCanvases
    // adds only objects that have one.
    std::stable_sort(canvases.begin(), canvases.end(), [](const GameObject* a, const GameObject* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    return canvases;
}

// Whether the element's UI rectangle (its size scaled by its own and its parents' scales, around its
// position) holds the screen point: through the camera it is drawn through, or in pixels over the screen.
bool RectHolds(const GameObject& object, const Camera* camera, Vector2 point) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    // The position is taken as the rectangle's centre, so half the size reaches to each side. A
    // width of 100 with an own scale of 2 and a parent's scale of 0.5 gives 50 * 2 * 0.5 = 50 each
    // way. Rotation is not taken into account.
    Vector2 half{rect->sizeDelta.x * 0.5f, rect->sizeDelta.y * 0.5f};
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        half.x *= at->LocalScale().x;
        half.y *= at->LocalScale().y;
    }
    Vector2 low{rect->position.x - half.x, rect->position.y - half.y};
    Vector2 high{rect->position.x + half.x, rect->position.y + half.y};
    if (camera != nullptr) {
        // Only two opposite corners are projected, both at the element's own depth, and the box
        // between them on the screen is what gets tested.
        low = camera->WorldToScreenPoint({low.x, low.y, rect->position.z});
        high = camera->WorldToScreenPoint({high.x, high.y, rect->position.z});
    }
    // A negative scale or the camera's view can swap the corners, so min and max put them in order
    // again. A point exactly on an edge counts as inside.
    return point.x >= std::min(low.x, high.x) && point.x <= std::max(low.x, high.x) &&
           point.y >= std::min(low.y, high.y) && point.y <= std::max(low.y, high.y);
}

// The last element in drawing order whose rectangle holds the point, from the object down.
void FindAt(GameObject& object, const Camera* outer, Vector2 point, GameObject*& found) {
    if (!Drawn(object)) {
        return;
    }
    // These tests match those of DrawElement, so an element that is not drawn cannot be found
    // either.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && !canvas->IsEnabled()) {
        return;
    }
    const Camera* camera = DrawnThrough(object, outer);
    if (RectHolds(object, camera, point)) {
        // The search goes on after a hit, and a later one overwrites it, which lets children win
        // over their parent and later siblings over earlier ones.
        found = &object;
    }
    // The children are searched even when the parent's rectangle misses the point, because a child
    // may reach beyond its parent.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        FindAt(*object.Child(i), camera, point, found);
    }
}

}  // namespace

std::vector<std::string> ScreenPicture::Draw() {
    std::vector<const Renderer*> renderers;
    // The list is fetched once and serves both the renderers and the sounds, so both groups cover
    // the same scenes.
    const std::vector<Scene*> scenes = SceneManager::LoadedScenesWithKept();
    for (Scene* scene : scenes) {
        for (GameObject* root : scene->RootObjects()) {
            CollectRenderers(*root, renderers);
        }
    }
    // A stable sort is needed here, since equal sorting orders must keep scene and hierarchy order
    // for two runs to give the same lines.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer* a, const Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    const std::vector<GameObject*> canvases = CanvasesInDrawOrder();
    std::vector<std::string> lines;
    for (const Renderer* renderer : renderers) {
        lines.push_back(DescribeRenderer(*renderer));
    }
    // The full-screen effects of the last draw step, over the world's picture, with the floats their
    // shaders drew with.
    for (const ImageEffect* effect : ImageEffect::DrawnLastFrame()) {
        // The type may not be registered, in which case the line carries the general name instead.
        const TypeInfo* type = TypeRegistry::Of(*effect);
        std::string line = "effect " + PathOf(*effect->GetGameObject()) + " " +
                           (type != nullptr ? type->Name() : std::string("ImageEffect")) + " " +
                           Quote(effect->LastPicture().drawnWith);
        // An effect without a drawn material gets a line without floats.
        if (const Material* material = effect->DrawnMaterial()) {
            for (const MaterialFloat& value : material->floats) {
                line += " " + value.name + " " + FormatFixed(value.value, 2);
            }
        }
        lines.push_back(line);
    }
    for (Scene* scene : scenes) {
        for (GameObject* root : scene->RootObjects()) {
            CollectSounds(*root, lines);
        }
    }
    for (const GameObject* canvas : canvases) {
        // Each gathered canvas starts unindented and without an outer camera, as nothing above it
        // can supply one.
        DrawElement(*canvas, 0, nullptr, lines);
    }
    // Overlays append straight to the same list, so the place of this call decides where they lie
    // in the picture.
    ScreenOverlays::Describe(lines);
    // The debug text layer lies over everything: the immediate-mode labels of the last frame.
    for (const GUILabel& label : GUILayout::Labels()) {
        lines.push_back("debug " + Quote(label.text));
    }
    return lines;
}

// Goes through the canvases from back to front with one shared result, so a hit on a nearer canvas
// replaces one further back. An element needs only a rectangle to be found: a bare panel counts,
// and an image's raycastTarget is not consulted. The scene keeps ownership of the returned object.
GameObject* ScreenPicture::ElementAt(Vector2 point) {
    GameObject* found = nullptr;
    for (GameObject* canvas : CanvasesInDrawOrder()) {
        FindAt(*canvas, nullptr, point, found);
    }
    return found;
}

// An object that belongs to no scene is named by its hierarchy path alone.
std::string ScreenPicture::PathOf(const GameObject& object) {
    const Scene* scene = object.GetScene();
    return scene != nullptr ? scene->Name() + "/" + object.Path() : object.Path();
}

// The order of the tests decides for objects with several components: a button with an image on
// the same object is a button. Canvases and controls are recognised even while disabled, but text
// and images only while enabled. The returned views point at string literals, so they stay valid.
std::string_view ScreenPicture::KindOf(const GameObject& object) {
    if (object.GetComponent<Canvas>() != nullptr) {
        return "canvas";
    }
    if (object.GetComponent<Button>() != nullptr) {
        return "button";
    }
    if (object.GetComponent<Toggle>() != nullptr) {
        return "toggle";
    }
    if (object.GetComponent<Slider>() != nullptr) {
        return "slider";
    }
    if (Own<Text>(object) != nullptr) {
        return "text";
    }
    if (Own<Image>(object) != nullptr || Own<RawImage>(object) != nullptr) {
        return "image";
    }
    return "panel";
}

// The object's own text wins even when it is an empty string, and the children are then not
// searched. The object itself is not tested for being drawn; only those below it are.
std::string ScreenPicture::ShownText(const GameObject& object) {
    const Text* text = Own<Text>(object);
    if (text == nullptr) {
        for (std::size_t i = 0; i < object.ChildCount() && text == nullptr; ++i) {
            text = FirstDrawnText(*object.Child(i));
        }
    }
    return text != nullptr ? text->text : std::string();
}

std::optional<Vector2> ScreenPicture::OnScreenAt(const GameObject& object, const Camera* camera) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    return camera->WorldToScreenPoint(rect->position);
}

// Climbs from the object until some canvas supplies an enabled camera. Passing no outer camera
// makes DrawnThrough answer for one object at a time, so the nearest canvas with such a camera
// wins, as it does when DrawElement hands cameras downwards.
std::optional<Vector2> ScreenPicture::OnScreenAt(const GameObject& object) {
    const Camera* camera = nullptr;
    for (const GameObject* at = &object; at != nullptr && camera == nullptr; at = at->Parent()) {
        camera = DrawnThrough(*at, nullptr);
    }
    return OnScreenAt(object, camera);
}

// The result has three states: empty means the object is no control, and Describe then writes
// neither word. Otherwise the component must be active and enabled, and its own flag and the
// canvas groups above must allow input.
std::optional<bool> ScreenPicture::Interactable(const GameObject& object) {
    const Selectable* selectable = object.GetComponent<Selectable>();
    if (selectable == nullptr) {
        return std::nullopt;
    }
    return selectable->IsActiveAndEnabled() && selectable->IsInteractable();
}

const SpriteRenderer* ScreenPicture::DrawnSprite(const GameObject& object) {
    const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
    return sprite != nullptr && sprite->IsEnabled() && !sprite->sprite.empty() && Drawn(object) ? sprite
                                                                                                : nullptr;
}

// Without a current event system nothing counts as selected.
bool ScreenPicture::IsSelected(const GameObject& object) {
    const EventSystem* events = EventSystem::Current();
    return events != nullptr && events->CurrentSelectedGameObject() == &object;
}

std::string ScreenPicture::Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '\\':
                quoted += "\\\\";
                break;
            case '"':
                quoted += "\\\"";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                // The cast matters where char is signed: a byte such as 0xC3 from UTF-8 text would
                // be negative there and taken for a control character. As 195 it passes through
                // unchanged.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    const auto byte = static_cast<unsigned char>(c);
                    quoted += "\\x";
                    // Exactly two digits are written, so Unquote knows where the escape ends. Byte
                    // 0x1b gives 1 from the high half and b from the low half.
                    quoted += kHexDigits[byte >> 4];
                    quoted += kHexDigits[byte & 0xf];
                } else {
                    quoted += c;
                }
        }
    }
    return quoted + "\"";
}

// Reverses Quote and gives nothing at the first thing it cannot read, never a partial text.
std::optional<std::string> ScreenPicture::Unquote(std::string_view quoted) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
        return std::nullopt;
    }
    std::string text;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        const char c = quoted[i];
        // Quote escapes inner quotes, so a bare one before the end means the input is not a single
        // quoted text.
        if (c == '"') {
            return std::nullopt;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        // Steps onto the character after the backslash, which must not be the closing quote. For a
        // quote, a backslash and a quote, i becomes 2 and 2 + 1 reaches the size of 3, so the
        // result is nothing.
        if (++i + 1 >= quoted.size()) {
            return std::nullopt;
        }
        switch (quoted[i]) {
            case '\\':
                text += '\\';
                break;
            case '"':
                text += '"';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            case 'x': {
                unsigned value = 0;
                const char* first = quoted.data() + i + 1;
                const char* last = first + 2;
                // Both digits must lie before the closing quote. With one digit the size is 5 and
                // i is 2, so 2 + 3 reaches it and the text is refused. from_chars stops at the
                // first character that is no hex digit, so ending anywhere but at last means a bad
                // escape.
                if (i + 3 >= quoted.size() || std::from_chars(first, last, value, 16).ptr != last) {
                    return std::nullopt;
                }
                text += static_cast<char>(value);
                // Skips the two digits; the loop's own step then moves past the last of them.
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return text;
}

}  // namespace engine
