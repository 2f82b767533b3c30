/*
 * Reads the switches from the build settings and forwards exceptions, breaks and drawing to the
 * engine when the matching one is on. All five gates share ReadGate, and nothing is cached here,
 * so a changed setting takes effect at the next call.
 */
#include "core/DLog.h"

#include "core/BuildSettings.h"
#include "engine/Debug.h"

using Tarnwick::Data::BuildSettings;

namespace {

// A gate of the build settings, or the value a new asset holds while the asset is missing.
template <bool BuildSettings::*Gate>
bool ReadGate(bool missingValue) {
    // May trigger the first load of the asset. Its missing-asset warning bypasses DLog, so reading
    // a gate cannot lead back here.
    const BuildSettings* settings = BuildSettings::Instance();
    return settings != nullptr ? settings->*Gate : missingValue;
}

}  // namespace

bool DLog::DoLog() {
    return ReadGate<&BuildSettings::DoLog>(false);
}
bool DLog::DoLogException() {
    // The one gate that falls back to true, so exceptions are still reported without the asset.
    // The fallbacks here repeat the initial values in BuildSettings and have to change with them.
    return ReadGate<&BuildSettings::DoLogException>(true);
}
bool DLog::DoDraw() {
    return ReadGate<&BuildSettings::DoDraw>(false);
}
bool DLog::DoAssert() {
    return ReadGate<&BuildSettings::DoAssert>(false);
}
bool DLog::DoBreak() {
    return ReadGate<&BuildSettings::DoBreak>(false);
}

void DLog::LogException(const std::exception& exception, const engine::Object* context) {
    if (DoLogException()) {
        // Only the what() text is passed on, not the exception's type.
        engine::Log::Exception(exception.what(), context);
    }
}

void DLog::Break() {
    if (DoBreak()) {
        engine::Debug::Break();
    }
}

void DLog::DrawLine(const engine::Vector3& start, const engine::Vector3& end) {
    if (DoDraw()) {
        engine::Debug::DrawLine(start, end);
    }
}

void DLog::DrawLine(const engine::Vector3& start, const engine::Vector3& end, const engine::Color& color,
                    float duration, bool doDepthTest) {
    if (DoDraw()) {
        engine::Debug::DrawLine(start, end, color, duration, doDepthTest);
    }
}

void DLog::DrawRay(const engine::Vector3& start, const engine::Vector3& dir) {
    if (DoDraw()) {
        engine::Debug::DrawRay(start, dir);
    }
}

void DLog::DrawRay(const engine::Vector3& start, const engine::Vector3& dir, const engine::Color& color,
                   float duration, bool depthTest) {
    if (DoDraw()) {
        engine::Debug::DrawRay(start, dir, color, duration, depthTest);
    }
}
