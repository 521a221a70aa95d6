#pragma once
// How a renderer looks: a shader name and the values it is given by name (floats,
// vectors and colours, textures by name). "_Color" is the main colour and "_MainTex"
// the main texture, as in Unity. Renderers share materials; `new Material(other)` in
// Unity is the copy constructor here.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Math.h"
#include "engine/core/MemoryPool.h"
#include "engine/render/Vector4.h"

namespace engine {

class Material {
public:
    // From the engine's free lists, so a material copied per effect in play spares the heap.
    template <class V>
    using PropertyMap = std::unordered_map<std::string, V, std::hash<std::string>, std::equal_to<std::string>,
                                           PoolAllocator<std::pair<const std::string, V>>>;

    static std::shared_ptr<Material> Create(std::string name, std::string shader = "Standard");

    explicit Material(std::string name, std::string shader = "Standard");
    Material(const Material& other);
    Material& operator=(const Material& other);

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    const std::string& shader() const { return shader_; }
    void shader(std::string s) { shader_ = std::move(s); }

    Color color() const { return GetColor("_Color"); }
    void color(const Color& c) { SetColor("_Color", c); }
    std::string mainTexture() const { return GetTexture("_MainTex"); }
    void mainTexture(std::string texture) { SetTexture("_MainTex", std::move(texture)); }

    void SetFloat(const std::string& property, float value);
    void SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetVector(const std::string& property, const Vector4& value);
    void SetColor(const std::string& property, const Color& value) { SetVector(property, Vector4(value)); }
    // An empty name takes the texture away.
    void SetTexture(const std::string& property, std::string texture);

    // A value never set reads as the shader default (0, a zero vector, white for "_Color",
    // no texture); asking for an unset float or vector is logged once per material and name.
    float GetFloat(const std::string& property) const;
    int GetInt(const std::string& property) const;
    Vector4 GetVector(const std::string& property) const;
    Color GetColor(const std::string& property) const;
    std::string GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    // The global values this material bends by, sideways and up or down, and the share of
    // them it takes: by default the world's "_XCurvature" and "_YCurvature" as they stand.
    struct Bend {
        std::string x = "_XCurvature";
        std::string y = "_YCurvature";
        float scale = 1;
    };
    const Bend& bend() const { return bend_; }
    void bend(Bend b) { bend_ = std::move(b); }

    const PropertyMap<float>& floats() const { return floats_; }
    const PropertyMap<Vector4>& vectors() const { return vectors_; }
    const PropertyMap<std::string>& textures() const { return textures_; }

private:
    void ReportMissing(const std::string& property, const char* kind) const;

    std::string name_;
    std::string shader_;
    PropertyMap<float> floats_;
    PropertyMap<Vector4> vectors_;
    PropertyMap<std::string> textures_;
    Bend bend_;
    mutable std::unordered_set<std::string> reportedMissing_;
};

}  // namespace engine
