#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/animation/easing.h"
#include "engine/assets/asset_error.h"
#include "engine/base/geometry.h"

namespace engine {

/// Reads typed fields from one object of a layout or rig file. Every mistake is an AssetError that
/// names the file and the place in it (`where`, such as "node 'Button_1'").
class JsonFields {
 public:
  JsonFields(const std::string& file, std::string where, const nlohmann::json& object);

  [[noreturn]] void fail(std::string_view reason) const;
  bool has(const char* key) const { return object_.contains(key); }
  const nlohmann::json& object() const { return object_; }
  const std::string& file() const { return file_; }
  const std::string& where() const { return where_; }

  float number(const char* key, float fallback) const;
  int integer(const char* key, int fallback) const;
  bool boolean(const char* key, bool fallback) const;
  std::string text(const char* key, std::string_view fallback) const;
  /// A string that must be present.
  std::string requiredText(const char* key) const;
  /// [x, y]; a lone number gives both (a uniform scale).
  Vec2 vec2(const char* key, Vec2 fallback) const;
  /// [r, g, b] or "#rrggbb".
  Color3B color(const char* key, Color3B fallback) const;
  Ease ease(const char* key) const;
  /// An array (or nothing: an empty one).
  const nlohmann::json& array(const char* key) const;

  Vec2 toVec2(const nlohmann::json& value, const char* key) const;
  Color3B toColor(const nlohmann::json& value, const char* key) const;

 private:
  const nlohmann::json* find(const char* key) const;

  const std::string& file_;
  std::string where_;
  const nlohmann::json& object_;
};

/// Parses a whole file as JSON; a syntax error is an AssetError naming the file.
nlohmann::json parseJsonFile(const std::string& path, std::string_view text);

}  // namespace engine
