/*
 * Lets a material's fields and the shaders be reached by name. Each type of property has a table
 * that pairs names with pointers to members of Material; Find searches it in order, and Set writes
 * through what it found or logs an error. A property missing from the table of its type cannot be
 * set by name.
 */
#include "engine/render/Material.h"

#include "engine/base/Log.h"

namespace ironhold {
namespace {

template <class T>
struct Named {
    std::string_view name;
    T value;
};

constexpr Named<Shader> shaders[]{{"Comic/Default", Shader::Comic},
                                  {"Comic/Fade Transparency", Shader::FadeTransparency},
                                  {"Custom/Xray", Shader::Xray},
                                  {"Hidden/Comic/Sobel Outline", Shader::SobelOutline}};

constexpr Named<float Material::*> floats[]{{"_Opacity", &Material::opacity},
                                            {"_OutlineWidth", &Material::outlineWidth},
                                            {"_FarDistanceMaxWidth", &Material::farDistanceMaxWidth},
                                            {"_OutlineColorPower", &Material::outlineColorPower},
                                            {"_StartTime", &Material::startTime}};

constexpr Named<int Material::*> ints[]{
    {"_Compa", &Material::look},
    {"_OutlineExtrudeMethod", &Material::outlineExtrudeMethod},
    {"_OutlineWidthAffectedByViewDistance", &Material::outlineWidthAffectedByViewDistance}};

constexpr Named<Color Material::*> colors[]{{"_Color", &Material::color}, {"_OutlineColor", &Material::outlineColor}};

// Points into the table, which is never destroyed before its users, or is null for an unknown
// name.
template <class T, std::size_t count>
const T* Find(const Named<T> (&table)[count], std::string_view name) {
    for (const Named<T>& entry : table)
        if (entry.name == name)
            return &entry.value;
    return nullptr;
}

template <class T, std::size_t count>
void Set(Material& material, const Named<T Material::*> (&table)[count], std::string_view name, T value) {
    // `field` points to a table entry that is itself a pointer to a member, hence the two stars.
    if (const auto* field = Find(table, name))
        material.** field = value;
    else
        Log::Error("A material has no property \"{}\" of that type", name);
}

} // namespace

Shader FindShader(std::string_view name) {
    if (const Shader* shader = Find(shaders, name))
        return *shader;
    Log::Error("There is no shader named \"{}\"", name);
    return Shader::Comic;
}

void Material::SetFloat(std::string_view name, float value) {
    // Whole-number properties are tried first, which lets SetInt pass through here too: "_Compa"
    // set to 6.0 stores 6 in `look`. A name in neither table ends in the float branch, which logs
    // it.
    if (Find(ints, name))
        Set(*this, ints, name, RoundToInt(value));
    else
        Set(*this, floats, name, value);
}

void Material::SetColor(std::string_view name, Color value) {
    Set(*this, colors, name, value);
}

} // namespace ironhold
