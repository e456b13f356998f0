/*
 * Holds a material's properties as lists of named values, searched from the front. Setters
 * overwrite the entry of that name or append one; getters add nothing and return a fixed default
 * for a missing name. A texture's image, offset and scale share one entry, created by whichever
 * setter comes first.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace tabby {

namespace {
// Serves const and non-const lists alike. The pointer leads into the vector, so it must not be
// kept across a push_back.
template <class V>
auto* findIn(V& list, const std::string& name) {
    for (auto& p : list)
        if (p.name == name) return &p;
    // The cast gives both returns the same type, which the deduced return type requires.
    return static_cast<decltype(&list[0])>(nullptr);
}
}  // namespace

void Material::SetColor(const std::string& name, const Color& c) {
    if (auto* p = findIn(colors, name))
        p->value = c;
    else
        colors.push_back({name, c});
}

Color Material::GetColor(const std::string& name) const {
    if (auto* p = findIn(colors, name)) return p->value;
    return Color(0, 0, 0, 0);
}

void Material::SetFloat(const std::string& name, float v) {
    if (auto* p = findIn(floats, name))
        p->value = v;
    else
        floats.push_back({name, v});
}

float Material::GetFloat(const std::string& name) const {
    if (auto* p = findIn(floats, name)) return p->value;
    return 0;
}

// A new slot starts with the getters' defaults, so setting only the scale leaves the offset at
// zero. Use the reference at once: adding another slot may move the storage.
TextureProperty& Material::textureSlot(const std::string& name) {
    if (auto* p = findIn(textures, name)) return *p;
    textures.push_back(TextureProperty{name, {}, {0, 0}, {1, 1}});
    return textures.back();
}

void Material::SetTexture(const std::string& name, Texture* t) { textureSlot(name).value = Ref<Texture>(t); }

Texture* Material::GetTexture(const std::string& name) const {
    if (auto* p = findIn(textures, name)) return p->value.get();
    return nullptr;
}

void Material::SetTextureOffset(const std::string& name, Vec2 offset) { textureSlot(name).offset = offset; }

Vec2 Material::GetTextureOffset(const std::string& name) const {
    if (auto* p = findIn(textures, name)) return p->offset;
    return {0, 0};
}

void Material::SetTextureScale(const std::string& name, Vec2 scale) { textureSlot(name).scale = scale; }

Vec2 Material::GetTextureScale(const std::string& name) const {
    if (auto* p = findIn(textures, name)) return p->scale;
    return {1, 1};
}

bool Material::HasProperty(const std::string& name) const {
    // True also for a property the shader declares but nobody set; its getter then returns the
    // default.
    return findIn(colors, name) || findIn(floats, name) || findIn(textures, name) || ShaderDeclares(shader, name);
}

bool Material::ShaderDeclares(const std::string& s, const std::string& property) {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> table = {
        {"Standard", {"_Color", "_MainTex", "_EmissionColor", "_EmissionMap", "_Glossiness", "_Metallic", "_BumpMap"}},
        {"Lit", {"_BaseColor", "_BaseMap", "_EmissionColor", "_EmissionMap", "_Smoothness", "_Metallic"}},
        {"Unlit", {"_Color", "_MainTex"}},
        {"Skybox", {"_Tint", "_Exposure", "_Rotation", "_Tex", "_MainTex"}},
    };
    // Names must match exactly, and a shader outside the table declares nothing.
    for (auto& [name, props] : table)
        if (name == s) return std::find(props.begin(), props.end(), property) != props.end();
    return false;
}

void Material::EnableKeyword(const std::string& k) {
    // The check keeps each keyword from being added twice.
    if (!IsKeywordEnabled(k)) keywords.push_back(k);
}

void Material::DisableKeyword(const std::string& k) {
    keywords.erase(std::remove(keywords.begin(), keywords.end(), k), keywords.end());
}

bool Material::IsKeywordEnabled(const std::string& k) const {
    return std::find(keywords.begin(), keywords.end(), k) != keywords.end();
}

// Replaces the shader and whole lists rather than merging, so entries found only in this material
// are lost.
void Material::CopyPropertiesFrom(const Material& other) {
    shader = other.shader;
    colors = other.colors;
    floats = other.floats;
    textures = other.textures;
    keywords = other.keywords;
}

}  // namespace tabby
