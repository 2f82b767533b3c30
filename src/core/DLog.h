/*
 * Gives callers one place to log and draw, with the gate tested before any text is built. Plain
 * messages go through TextForm and format texts through CompositeFormat, and the result reaches
 * the engine log with an optional context object. The templates live here because they are
 * instantiated for the callers' argument types; the gates and the untemplated calls are defined in
 * the source file.
 */
#pragma once

#include <exception>
#include <string_view>

#include "core/CompositeFormat.h"
#include "core/TextForm.h"
#include "engine/Log.h"
#include "engine/Vector3.h"
#include "engine/ui/Color.h"

namespace engine {
// A declaration is enough, as contexts are only passed on as pointers.
class Object;
}

// Logging and debug drawing that pass to the engine only when the build settings allow it. Every
// gate is read from the build settings at each call; while that asset is missing the gates answer
// what a new asset holds (logging off, exceptions on, drawing and breaks off).
class DLog {
public:
    static bool DoLog();
    static bool DoLogException();
    static bool DoDraw();
    static bool DoAssert();
    static bool DoBreak();

    template <typename T>
    static void Log(const T& message, const engine::Object* context = nullptr) {
        // With the gate off the message is never converted to text, though the caller has still
        // evaluated the argument expression.
        if (DoLog()) {
            engine::Log::Info(TextForm::Of(message), context);
        }
    }
    template <typename T>
    static void LogWarning(const T& message, const engine::Object* context = nullptr) {
        if (DoLog()) {
            engine::Log::Warning(TextForm::Of(message), context);
        }
    }
    template <typename T>
    static void LogError(const T& message, const engine::Object* context = nullptr) {
        // Errors share the DoLog gate with infos and warnings, so they too are silent when it is
        // off.
        if (DoLog()) {
            engine::Log::Error(TextForm::Of(message), context);
        }
    }

    template <typename... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        // The typed null selects the overload with a context, which holds the gate and the
        // formatting.
        LogFormat(static_cast<const engine::Object*>(nullptr), format, args...);
    }
    // Chosen when the first argument is an object pointer; the format text then comes second.
    template <typename... Args>
    static void LogFormat(const engine::Object* context, std::string_view format, const Args&... args) {
        if (DoLog()) {
            // The format "{0} of {1}" with the texts 3 and 7 logs "3 of 7"; a placeholder without
            // an argument shows up as written instead of failing the call.
            engine::Log::Info(CompositeFormat::Of(format, args...), context);
        }
    }
    template <typename... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        LogWarningFormat(static_cast<const engine::Object*>(nullptr), format, args...);
    }
    template <typename... Args>
    static void LogWarningFormat(const engine::Object* context, std::string_view format,
                                 const Args&... args) {
        if (DoLog()) {
            engine::Log::Warning(CompositeFormat::Of(format, args...), context);
        }
    }
    template <typename... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogErrorFormat(static_cast<const engine::Object*>(nullptr), format, args...);
    }
    template <typename... Args>
    static void LogErrorFormat(const engine::Object* context, std::string_view format, const Args&... args) {
        if (DoLog()) {
            engine::Log::Error(CompositeFormat::Of(format, args...), context);
        }
    }

    // Has its own gate, so exceptions can be reported while ordinary logging is off.
    static void LogException(const std::exception& exception, const engine::Object* context = nullptr);

    static void Break();

    // Assertions are never evaluated and never reported, whatever the switches say.
    static void Assert(bool) {}
    template <typename T>
    static void Assert(bool, const T&, const engine::Object* = nullptr) {}

    // The short forms pass no colour, duration or depth test and leave those to the engine; the
    // long forms need all three.
    static void DrawLine(const engine::Vector3& start, const engine::Vector3& end);
    static void DrawLine(const engine::Vector3& start, const engine::Vector3& end, const engine::Color& color,
                         float duration, bool doDepthTest);
    static void DrawRay(const engine::Vector3& start, const engine::Vector3& dir);
    static void DrawRay(const engine::Vector3& start, const engine::Vector3& dir, const engine::Color& color,
                        float duration, bool depthTest);
};
