#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DataAsset.h"
#include "engine/Texture.h"
#include "engine/Vector2.h"
#include "engine/Vector4.h"
#include "engine/ui/Color.h"

namespace engine {

// Named values of a material, as data sets them and code changes them.
struct MaterialColor {
    std::string name;
    Color value;
};
struct MaterialFloat {
    std::string name;
    float value = 0.0f;
};
struct MaterialVector {
    std::string name;
    Vector4 value;
};
struct MaterialTexture {
    std::string name;
    std::string texture;
    Vector2 offset;
    Vector2 scale{1.0f, 1.0f};
};

// The values a renderer's shader draws with: colours, floats and textures with their offsets, by
// property name. The headless engine draws nothing with them; it keeps them so that code and tests
// read what a window would show. Setting a property the material lacks adds it.
class Material : public DataAsset {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";

    std::string shader;
    std::vector<MaterialColor> colors;
    std::vector<MaterialFloat> floats;
    std::vector<MaterialTexture> textures;
    // The main texture when it is one made at run time (a render texture), which no name can stand for.
    std::shared_ptr<Texture> mainTexture;
    // Set by code only, as a full-screen effect feeds its shader.
    std::vector<MaterialVector> vectors;
    // Made at run time, kept out of the scene's saved data and hidden from its editors.
    bool hideAndDontSave = false;

    // A new material with the values of source, named source's name + " (Instance)".
    static std::shared_ptr<Material> CopyOf(const Material& source);

    bool HasProperty(std::string_view name) const;
    // Absent properties read as white, 0 and a zero offset.
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    void SetColor(std::string_view name, Color value);
    void SetColor(int id, Color value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 MainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTexture, offset); }

private:
    const MaterialTexture* FindTexture(std::string_view name) const;
};

}  // namespace engine
