/*
 * Puts the state of the screen and of single objects into text, for the log and for the checks of
 * expect. Actual reads a property from an object and Wanted formats the value from the script; the
 * player compares the two strings, so both must use the same formatting for a property. Describe
 * joins the path, the property and the wanted value for messages.
 */
#include "ScreenReport.h"

#include <optional>
#include <vector>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenPicture.h"

namespace vantrell {

namespace {

std::string Bool(bool value) {
    return value ? "true" : "false";
}

std::string Position(engine::Vector2 at) {
    return engine::FormatFixed(at.x, 2) + "," + engine::FormatFixed(at.y, 2);
}

// Two decimals; a value that rounds to zero reads 0.00 whatever its sign.
std::string Fixed(float value) {
    // A small negative such as -0.001 formats as "-0.00" and would not equal a wanted 0, which
    // formats as "0.00".
    const std::string text = engine::FormatFixed(value, 2);
    return text == "-0.00" ? "0.00" : text;
}

std::string Point(engine::Vector3 point) {
    return Fixed(point.x) + " " + Fixed(point.y) + " " + Fixed(point.z);
}

}  // namespace

void ScreenReport::LogPicture() {
    const std::vector<std::string> lines = engine::ScreenPicture::Draw();
    engine::Log::Info(lines.empty() ? "Screen: nothing shown" : "Screen:");
    for (const std::string& line : lines) {
        engine::Log::Info("| " + line);
    }
}

std::string ScreenReport::Describe(const ScriptEvent& expect) {
    return expect.path + " " + std::string(ScriptEvent::PropertyName(expect.property)) + " " + Wanted(expect);
}

std::string ScreenReport::Actual(const ScriptEvent& expect, const engine::GameObject* object) {
    using Property = ScriptEvent::Property;
    // An object already marked for destruction counts as absent, even though its pointer is still
    // there.
    const bool present = object != nullptr && !object->IsDestroyPending();
    // Must come before the check for a missing object, or "expect PATH active false" would fail
    // for an object that is gone.
    if (expect.property == Property::Active) {
        // What is gone is not shown: an absent object reads as inactive.
        return Bool(present && object->ActiveInHierarchy());
    }
    if (!present) {
        // The reasons returned here and below stand without quotes and are neither a number nor
        // true or false, so they cannot equal a wanted value: the expectation fails and the reason
        // shows up as what was found.
        return "no object at that path";
    }
    switch (expect.property) {
        case Property::Text:
            return engine::ScreenPicture::Quote(engine::ScreenPicture::ShownText(*object));
        case Property::Sprite: {
            // A drawn sprite of the world comes first; the image component is asked only when
            // there is none.
            if (const engine::SpriteRenderer* sprite = engine::ScreenPicture::DrawnSprite(*object)) {
                return engine::ScreenPicture::Quote(sprite->sprite);
            }
            // An interface image shows its sprite while it is drawn.
            const auto* image = object->GetComponent<engine::Image>();
            return image != nullptr && image->IsEnabled() && object->ActiveInHierarchy() &&
                           !image->sprite.empty()
                       ? engine::ScreenPicture::Quote(image->sprite)
                       : "no sprite drawn there";
        }
        case Property::Interactable: {
            // Three outcomes: true, false, or no value at all when there is nothing to interact
            // with.
            const std::optional<bool> interactable = engine::ScreenPicture::Interactable(*object);
            return interactable ? Bool(*interactable) : "no button, toggle or slider there";
        }
        case Property::Selected:
            return Bool(engine::ScreenPicture::IsSelected(*object));
        case Property::Size: {
            const auto* camera = object->GetComponent<engine::Camera>();
            return camera != nullptr ? engine::FormatFixed(camera->orthographicSize, 2) : "no camera there";
        }
        case Property::At: {
            const std::optional<engine::Vector2> at = engine::ScreenPicture::OnScreenAt(*object);
            return at ? Position(*at) : "not placed in the world";
        }
        case Property::Position:
            return Point(object->Position());
        case Property::Rotation:
            // Only the z angle is compared; turns about the other axes do not show in this
            // reading.
            return Fixed(object->EulerAngles().z);
        case Property::State: {
            const auto* animator = object->GetComponent<engine::Animator>();
            return animator != nullptr ? engine::ScreenPicture::Quote(animator->CurrentStateName())
                                       : "no animator there";
        }
        // Answered before the switch; the case is listed so that the switch names each property.
        case Property::Active:
            break;
    }
    return {};
}

// Numbers are compared after rounding to two decimals: a wanted 5 and an actual 5.004 both read
// "5.00" and match.
std::string ScreenReport::Wanted(const ScriptEvent& expect) {
    if (expect.WantsText()) {
        return engine::ScreenPicture::Quote(expect.text);
    }
    if (expect.property == ScriptEvent::Property::Size) {
        return engine::FormatFixed(expect.value, 2);
    }
    if (expect.property == ScriptEvent::Property::At) {
        return Position(expect.position);
    }
    if (expect.property == ScriptEvent::Property::Rotation) {
        return Fixed(expect.value);
    }
    if (expect.property == ScriptEvent::Property::Position) {
        return Point(expect.point);
    }
    // What is left is interactable, active and selected, whose wanted value the parser put in the
    // flag.
    return Bool(expect.flag);
}

}  // namespace vantrell
