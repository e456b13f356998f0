// Material asset: a shader name and its properties by name (colours, floats, textures with
// offset and scale, keywords). The usual names: "_Color" and "_BaseColor" (tint),
// "_MainTex" (main texture), "_EmissionColor" and "_EmissionMap" (glow), "_Rotation" (sky).
// Reading a property that was never set returns a neutral default (black, 0, none).
#pragma once
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/render/texture.h"

namespace tabby {

struct ColorProperty {
    std::string name;
    Color value;
    TABBY_STRUCT(ColorProperty, FIELDS(name, value))
};
struct FloatProperty {
    std::string name;
    float value = 0;
    TABBY_STRUCT(FloatProperty, FIELDS(name, value))
};
struct TextureProperty {
    std::string name;
    Ref<Texture> value;
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    TABBY_STRUCT(TextureProperty, FIELDS(name, value, offset, scale))
};

class Material : public Asset {
public:
    std::string shader = "Standard";
    std::vector<ColorProperty> colors;
    std::vector<FloatProperty> floats;
    std::vector<TextureProperty> textures;
    std::vector<std::string> keywords;  // enabled shader keywords ("_EMISSION")

    void SetColor(const std::string& name, const Color& c);
    Color GetColor(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int v) { SetFloat(name, float(v)); }
    void SetTexture(const std::string& name, Texture* t);
    Texture* GetTexture(const std::string& name) const;
    void SetTextureOffset(const std::string& name, Vec2 offset);
    Vec2 GetTextureOffset(const std::string& name) const;
    void SetTextureScale(const std::string& name, Vec2 scale);
    Vec2 GetTextureScale(const std::string& name) const;
    // True when the property has been set (in content or code), or the shader declares it
    // (see ShaderDeclares).
    bool HasProperty(const std::string& name) const;
    // Properties of the built-in shaders: "Standard" (_Color, _MainTex, _EmissionColor,
    // _EmissionMap, _Glossiness, _Metallic, _BumpMap), "Lit" (_BaseColor, _BaseMap, _EmissionColor,
    // _EmissionMap, _Smoothness, _Metallic), "Unlit" (_Color, _MainTex), "Skybox" (_Tint,
    // _Exposure, _Rotation, _Tex, _MainTex). Unknown shaders declare nothing.
    static bool ShaderDeclares(const std::string& shader, const std::string& property);

    void EnableKeyword(const std::string& k);
    void DisableKeyword(const std::string& k);
    bool IsKeywordEnabled(const std::string& k) const;

    // Shorthands for "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void setColor(const Color& c) { SetColor("_Color", c); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(Texture* t) { SetTexture("_MainTex", t); }
    Vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void setMainTextureOffset(Vec2 o) { SetTextureOffset("_MainTex", o); }
    Vec2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void setMainTextureScale(Vec2 s) { SetTextureScale("_MainTex", s); }

    // Copies every property of `other` into this material (the name is kept).
    void CopyPropertiesFrom(const Material& other);

    TABBY_ASSET(Material, Asset, FIELDS(shader, colors, floats, textures, keywords))

private:
    TextureProperty& textureSlot(const std::string& name);
};

}  // namespace tabby
