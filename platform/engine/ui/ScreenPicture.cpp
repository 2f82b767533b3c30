#include "engine/ui/ScreenPicture.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/GUILayout.h"
#include "engine/GameObject.h"
#include "engine/ImageEffect.h"
#include "engine/NumberFormat.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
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
    const auto* texture =
        image != nullptr ? dynamic_cast<const RenderTexture*>(image->MainTexture()) : nullptr;
    return texture != nullptr ? texture->Picture() : std::string();
}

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
    return camera == nullptr || layer < 0 || layer >= 32 ||
           (static_cast<std::uint32_t>(camera->cullingMask) & (1u << static_cast<unsigned>(layer))) != 0;
}

void CollectCanvases(GameObject& object, std::vector<GameObject*>& canvases) {
    if (!Drawn(object)) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        if (canvas->IsEnabled() && CameraDraws(*canvas)) {
            canvases.push_back(&object);
        }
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
    return camera != nullptr && camera->IsEnabled() ? camera : outer;
}

std::string Describe(const GameObject& object, const Camera* camera) {
    std::string line(ScreenPicture::KindOf(object));
    line += ' ';
    line += ScreenPicture::PathOf(object);
    if (const Text* text = Own<Text>(object)) {
        line += ' ' + ScreenPicture::Quote(text->text);
    }
    if (const std::string picture = ShownPicture(object); !picture.empty()) {
        line += ' ' + picture;
    }
    if (const std::optional<Vector2> at = ScreenPicture::OnScreenAt(object, camera)) {
        line += " at " + FormatFixed(at->x, 2) + "," + FormatFixed(at->y, 2);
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
    if (const std::string alpha = FormatFixed(Alpha(object), 2); alpha != "1.00") {
        line += " alpha " + alpha;
    }
    return line;
}

void DrawElement(const GameObject& object, int depth, const Camera* outer, std::vector<std::string>& lines) {
    if (!Drawn(object)) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && !canvas->IsEnabled()) {
        return;
    }
    const Camera* camera = DrawnThrough(object, outer);
    lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + Describe(object, camera));
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        DrawElement(*object.Child(i), depth + 1, camera, lines);
    }
}

void CollectSprites(const GameObject& object, std::vector<const SpriteRenderer*>& sprites) {
    if (!Drawn(object)) {
        return;
    }
    if (const SpriteRenderer* sprite = ScreenPicture::DrawnSprite(object)) {
        sprites.push_back(sprite);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectSprites(*object.Child(i), sprites);
    }
}

std::string DescribeSprite(const SpriteRenderer& sprite) {
    const GameObject& object = *sprite.GetGameObject();
    const Vector3 at = object.Position();
    std::string line = "sprite " + ScreenPicture::PathOf(object) + " " + ScreenPicture::Quote(sprite.sprite) +
                       " at " + FormatFixed(at.x, 2) + "," + FormatFixed(at.y, 2);
    if (sprite.sortingOrder != 0) {
        line += " order " + FormatInt(sprite.sortingOrder);
    }
    if (const std::string alpha = FormatFixed(sprite.color.a, 2); alpha != "1.00") {
        line += " alpha " + alpha;
    }
    return line;
}

}  // namespace

std::vector<std::string> ScreenPicture::Draw() {
    std::vector<const SpriteRenderer*> sprites;
    std::vector<GameObject*> canvases;
    for (Scene* scene : SceneManager::LoadedScenesWithKept()) {
        for (GameObject* root : scene->RootObjects()) {
            CollectSprites(*root, sprites);
            CollectCanvases(*root, canvases);
        }
    }
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::stable_sort(canvases.begin(), canvases.end(), [](const GameObject* a, const GameObject* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    std::vector<std::string> lines;
    for (const SpriteRenderer* sprite : sprites) {
        lines.push_back(DescribeSprite(*sprite));
    }
    // The full-screen effects of the last draw step, over the world's picture.
    for (const ImageEffect* effect : ImageEffect::DrawnLastFrame()) {
        const TypeInfo* type = TypeRegistry::Of(*effect);
        lines.push_back("effect " + PathOf(*effect->GetGameObject()) + " " +
                        (type != nullptr ? type->Name() : std::string("ImageEffect")) + " " +
                        Quote(effect->LastPicture().drawnWith));
    }
    for (const GameObject* canvas : canvases) {
        DrawElement(*canvas, 0, nullptr, lines);
    }
    ScreenOverlays::Describe(lines);
    // The debug text layer lies over everything: the immediate-mode labels of the last frame.
    for (const GUILabel& label : GUILayout::Labels()) {
        lines.push_back("debug " + Quote(label.text));
    }
    return lines;
}

std::string ScreenPicture::PathOf(const GameObject& object) {
    const Scene* scene = object.GetScene();
    return scene != nullptr ? scene->Name() + "/" + object.Path() : object.Path();
}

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

std::optional<Vector2> ScreenPicture::OnScreenAt(const GameObject& object) {
    const Camera* camera = nullptr;
    for (const GameObject* at = &object; at != nullptr && camera == nullptr; at = at->Parent()) {
        camera = DrawnThrough(*at, nullptr);
    }
    return OnScreenAt(object, camera);
}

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
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    const auto byte = static_cast<unsigned char>(c);
                    quoted += "\\x";
                    quoted += kHexDigits[byte >> 4];
                    quoted += kHexDigits[byte & 0xf];
                } else {
                    quoted += c;
                }
        }
    }
    return quoted + "\"";
}

std::optional<std::string> ScreenPicture::Unquote(std::string_view quoted) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
        return std::nullopt;
    }
    std::string text;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        const char c = quoted[i];
        if (c == '"') {
            return std::nullopt;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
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
                if (i + 3 >= quoted.size() || std::from_chars(first, last, value, 16).ptr != last) {
                    return std::nullopt;
                }
                text += static_cast<char>(value);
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
