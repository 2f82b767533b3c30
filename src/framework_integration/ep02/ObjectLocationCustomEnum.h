#pragma once

// Where an object lies from a marker, as episode 2's marker check tests it.
enum class ObjectLocationCustomEnum { UpFromMarker = 0, LeftFromMarker = 1 };
