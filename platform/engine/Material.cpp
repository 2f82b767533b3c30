/*
 * Stores shader properties in one list per value type and finds them by a linear search on the
 * name. Getters fall back to a default when the name is absent, while setters add the entry. The
 * overloads taking an id turn it into a name through Shader and then follow the same path, so both
 * forms reach the same entry.
 */
#include "engine/Material.h"

#include "engine/Shader.h"

namespace engine {

namespace {

// The pointer leads into the vector, so it holds only until that list next grows or is replaced.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, std::string_view name) {
    for (const Entry& entry : entries) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

template <class Entry>
Entry& FindOrAdd(std::vector<Entry>& entries, std::string_view name) {
    for (Entry& entry : entries) {
        if (entry.name == name) {
            return entry;
        }
    }
    // Adding may move the whole list, so callers write through the reference at once and don't
    // keep it.
    Entry& added = entries.emplace_back();
    added.name = std::string(name);
    return added;
}

}  // namespace

// The value lists are copied, so changing the copy leaves source alone; mainTexture is a shared
// pointer, so both materials refer to the same texture. hideAndDontSave is not carried over and
// starts as false. A new value field has to be added here too.
std::shared_ptr<Material> Material::CopyOf(const Material& source) {
    auto copy = std::make_shared<Material>();
    copy->SetName(std::string(source.Name()) + " (Instance)");
    copy->shader = source.shader;
    copy->colors = source.colors;
    copy->floats = source.floats;
    copy->vectors = source.vectors;
    copy->textures = source.textures;
    copy->mainTexture = source.mainTexture;
    return copy;
}

bool Material::HasProperty(std::string_view name) const {
    // The lists are independent: one name may exist as both a colour and a float, and a hit in any
    // list counts. mainTexture is not consulted.
    return FindEntry(colors, name) != nullptr || FindEntry(floats, name) != nullptr ||
           FindEntry(vectors, name) != nullptr || FindTexture(name) != nullptr;
}

Color Material::GetColor(std::string_view name) const {
    const MaterialColor* entry = FindEntry(colors, name);
    return entry != nullptr ? entry->value : Color{};
}

Color Material::GetColor(int id) const {
    return GetColor(Shader::IDToProperty(id));
}

void Material::SetColor(std::string_view name, Color value) {
    FindOrAdd(colors, name).value = value;
}

void Material::SetColor(int id, Color value) {
    SetColor(Shader::IDToProperty(id), value);
}

float Material::GetFloat(std::string_view name) const {
    const MaterialFloat* entry = FindEntry(floats, name);
    return entry != nullptr ? entry->value : 0.0f;
}

float Material::GetFloat(int id) const {
    return GetFloat(Shader::IDToProperty(id));
}

void Material::SetFloat(std::string_view name, float value) {
    FindOrAdd(floats, name).value = value;
}

void Material::SetFloat(int id, float value) {
    SetFloat(Shader::IDToProperty(id), value);
}

Vector4 Material::GetVector(std::string_view name) const {
    const MaterialVector* entry = FindEntry(vectors, name);
    return entry != nullptr ? entry->value : Vector4{};
}

void Material::SetVector(std::string_view name, Vector4 value) {
    FindOrAdd(vectors, name).value = value;
}

const MaterialTexture* Material::FindTexture(std::string_view name) const {
    return FindEntry(textures, name);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const MaterialTexture* entry = FindTexture(name);
    return entry != nullptr ? entry->offset : Vector2{};
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    // For a new name this creates an entry with an empty texture name and scale 1, 1, after which
    // HasProperty reports the name as present.
    FindOrAdd(textures, name).offset = offset;
}

}  // namespace engine
