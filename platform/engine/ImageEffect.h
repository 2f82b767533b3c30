#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    friend bool operator==(const Vector4&, const Vector4&) = default;
};

// A camera's rendered picture as the headless engine keeps it: its size in pixels and the shader of the
// last full-screen effect drawn into it (empty when it was copied unchanged).
struct RenderedPicture {
    int width = 0;
    int height = 0;
    std::string drawnWith;
};

// The inputs of a full-screen effect's shader, by name. Effects make one from their shader and own it.
class EffectMaterial {
public:
    explicit EffectMaterial(std::string shader);
    ~EffectMaterial();
    EffectMaterial(const EffectMaterial&) = delete;
    EffectMaterial& operator=(const EffectMaterial&) = delete;

    const std::string& Shader() const { return shader_; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetVector(const std::string& name, Vector4 value) { vectors_[name] = value; }
    // Absent inputs read as 0.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;

    // Kept out of the scene's saved data and hidden from its editors.
    bool hideAndDontSave = false;

    // Materials alive in the run, so that one an effect failed to destroy shows.
    static int LiveCount();

private:
    std::string shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
};

// A full-screen effect on a camera's object: after the camera rendered, the engine hands it the picture
// (source) and it writes the picture shown (destination). Effects run in the order they were made.
class ImageEffect : public Component {
public:
    ~ImageEffect() override;

    virtual void OnRenderImage(const RenderedPicture& source, RenderedPicture& destination) = 0;

    // Copies source into destination, through material's shader when given.
    static void Blit(const RenderedPicture& source, RenderedPicture& destination,
                     const EffectMaterial* material = nullptr);
    // A shader the content ships: a resource under "Shaders/" of that name.
    static bool ShaderExists(std::string_view name);
    // Whether the platform draws full-screen effects; headless runs do unless told otherwise.
    static bool Supported();
    static void SetSupported(bool supported);

    // The draw step: every live effect on an object with an enabled camera gets the screen's picture.
    static void RenderAll();

protected:
    ImageEffect();
};

}  // namespace engine
