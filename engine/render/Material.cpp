/*
 * Keeps a material's values in three maps, one each for floats, vectors and textures, so one name
 * can stand in more than one. Setters turn away non-finite numbers and leave the old value
 * standing. Getters fall back to zero or an empty name, and a missing float or vector goes through
 * ReportMissing first. Integers and colours have no map: they are converted to and from floats and
 * vectors.
 */
#include "engine/render/Material.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Material> Material::Create(std::string name, std::string shader) {
    return std::make_shared<Material>(std::move(name), std::move(shader));
}

Material::Material(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {
    // Without this entry an untouched material would read as a zero colour, alpha included, and
    // log a miss.
    vectors_["_Color"] = Vector4(Color::white());
}

// A copy has its own values and its own record of what was reported.
Material::Material(const Material& other)
    : name_(other.name_), shader_(other.shader_), floats_(other.floats_), vectors_(other.vectors_),
      textures_(other.textures_), bend_(other.bend_) {}

Material& Material::operator=(const Material& other) {
    if (this == &other) return *this;
    name_ = other.name_;
    shader_ = other.shader_;
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
    bend_ = other.bend_;
    // The record belonged to the replaced values; cleared, a name the new values lack is logged
    // afresh.
    reportedMissing_.clear();
    return *this;
}

void Material::SetFloat(const std::string& property, float value) {
    if (!std::isfinite(value)) {
        Debug::LogWarning("Material '" + name_ + "': " + property + " is not a finite number; kept");
        return;
    }
    floats_[property] = value;
}

void Material::SetVector(const std::string& property, const Vector4& value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z) || !std::isfinite(value.w)) {
        Debug::LogWarning("Material '" + name_ + "': " + property + " has a non-finite part; kept");
        return;
    }
    vectors_[property] = value;
}

void Material::SetTexture(const std::string& property, std::string texture) {
    if (texture.empty()) {
        // The entry goes altogether, so HasProperty no longer finds a texture by this name.
        textures_.erase(property);
    } else {
        textures_[property] = std::move(texture);
    }
}

void Material::ReportMissing(const std::string& property, const char* kind) const {
    // Only the first insert of a name succeeds. The kind is not part of the key, so a float miss
    // also silences a later vector miss of that name.
    if (reportedMissing_.insert(property).second) {
        Debug::LogWarning("Material '" + name_ + "': no " + kind + " " + property + " was set; the default is used");
    }
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    if (it != floats_.end()) return it->second;
    ReportMissing(property, "float");
    return 0;
}

int Material::GetInt(const std::string& property) const {
    // SetInt stores a float, exact for every integer only up to 16777216: 16777217 reads back as
    // 16777216.
    return Mathf::ToIntSaturated(GetFloat(property));
}

Vector4 Material::GetVector(const std::string& property) const {
    auto it = vectors_.find(property);
    if (it != vectors_.end()) return it->second;
    ReportMissing(property, "vector");
    return {};
}

Color Material::GetColor(const std::string& property) const { return GetVector(property).ToColor(); }

std::string Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it != textures_.end() ? it->second : std::string();
}

bool Material::HasProperty(const std::string& property) const {
    return floats_.count(property) || vectors_.count(property) || textures_.count(property);
}

}  // namespace engine
