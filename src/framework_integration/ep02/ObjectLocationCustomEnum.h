#pragma once

#include "engine/EnumRange.h"

// Where an object lies from a marker, as episode 2's marker check tests it.
enum class ObjectLocationCustomEnum { UpFromMarker = 0, LeftFromMarker = 1 };

constexpr engine::EnumRange<ObjectLocationCustomEnum> EnumRangeOf(ObjectLocationCustomEnum) {
    return {ObjectLocationCustomEnum::UpFromMarker, ObjectLocationCustomEnum::LeftFromMarker};
}
