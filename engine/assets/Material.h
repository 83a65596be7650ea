// A material as a bag of named properties: floats, shader keywords and a render queue. The
// window's draw reads nothing of it yet; the framework's render-mode switch sets it up.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Material {
  public:
    explicit Material(std::string shaderName = "Standard") : shaderName_(std::move(shaderName)) {}

    const std::string& shaderName() const { return shaderName_; }

    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    void SetInt(std::string_view name, int32_t value) { SetFloat(name, static_cast<float>(value)); }
    bool HasProperty(std::string_view name) const { return floats_.find(name) != floats_.end(); }
    // 0 when the property was never set.
    float GetFloat(std::string_view name) const;
    int32_t GetInt(std::string_view name) const { return static_cast<int32_t>(GetFloat(name)); }

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const {
        return keywords_.find(keyword) != keywords_.end();
    }

    // -1: the shader's own queue.
    int32_t renderQueue() const { return renderQueue_; }
    void setRenderQueue(int32_t queue) { renderQueue_ = queue; }

  private:
    std::string shaderName_;
    std::map<std::string, float, std::less<>> floats_;
    std::set<std::string, std::less<>> keywords_;
    int32_t renderQueue_ = -1;
};

}  // namespace engine
