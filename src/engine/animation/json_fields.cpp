/*
 * Turns loosely typed JSON into checked engine values, so that a wrong type or range stops loading
 * with an error that says where it lies. A typed reader looks its key up through find, uses the
 * fallback when nothing is there, and hands a value of the wrong kind to fail, which throws.
 * parseJsonFile comes first and yields the document; readers then refer into it without copying,
 * so it must outlive them.
 */
#include "engine/animation/json_fields.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace engine {

namespace {

// array() returns a reference, so the empty list it hands out must outlive the call.
const nlohmann::json& emptyArray() {
  static const nlohmann::json empty = nlohmann::json::array();
  return empty;
}

}  // namespace

// Only `where` is owned; the file name and the object are held by reference and must outlive this
// reader.
JsonFields::JsonFields(const std::string& file, std::string where, const nlohmann::json& object)
    : file_(file), where_(std::move(where)), object_(object) {
  if (!object_.is_object()) fail("must be an object");
}

void JsonFields::fail(std::string_view reason) const {
  throw AssetError(file_, where_.empty() ? std::string(reason) : fmt::format("{}: {}", where_, reason));
}

// An explicit null counts as absent, so "scale": null gives the fallback rather than a type error.
const nlohmann::json* JsonFields::find(const char* key) const {
  auto it = object_.find(key);
  return it == object_.end() || it->is_null() ? nullptr : &*it;
}

float JsonFields::number(const char* key, float fallback) const {
  const nlohmann::json* v = find(key);
  if (!v) return fallback;
  if (!v->is_number()) fail(fmt::format("'{}' must be a number", key));
  return v->get<float>();
}

int JsonFields::integer(const char* key, int fallback) const {
  const nlohmann::json* v = find(key);
  if (!v) return fallback;
  // The range is tested on 64 bits before narrowing to int. A number written as 2.0 is stored as
  // floating point and is refused.
  if (!v->is_number_integer() || v->get<int64_t>() < std::numeric_limits<int>::min() ||
      v->get<int64_t>() > std::numeric_limits<int>::max()) {
    fail(fmt::format("'{}' must be a whole number", key));
  }
  return v->get<int>();
}

bool JsonFields::boolean(const char* key, bool fallback) const {
  const nlohmann::json* v = find(key);
  if (!v) return fallback;
  if (!v->is_boolean()) fail(fmt::format("'{}' must be true or false", key));
  return v->get<bool>();
}

std::string JsonFields::text(const char* key, std::string_view fallback) const {
  const nlohmann::json* v = find(key);
  if (!v) return std::string(fallback);
  if (!v->is_string()) fail(fmt::format("'{}' must be a string", key));
  return v->get<std::string>();
}

std::string JsonFields::requiredText(const char* key) const {
  if (!find(key)) fail(fmt::format("'{}' is missing", key));
  return text(key, "");
}

Vec2 JsonFields::toVec2(const nlohmann::json& v, const char* key) const {
  if (v.is_number()) return {v.get<float>(), v.get<float>()};
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
    fail(fmt::format("'{}' must be [x, y]", key));
  }
  return {v[0].get<float>(), v[1].get<float>()};
}

Vec2 JsonFields::vec2(const char* key, Vec2 fallback) const {
  const nlohmann::json* v = find(key);
  return v ? toVec2(*v, key) : fallback;
}

Color3B JsonFields::toColor(const nlohmann::json& v, const char* key) const {
  auto channel = [&](const nlohmann::json& c) {
    if (!c.is_number_integer() || c.get<int>() < 0 || c.get<int>() > 255) {
      fail(fmt::format("'{}' channels must be whole numbers from 0 to 255", key));
    }
    return static_cast<uint8_t>(c.get<int>());
  };
  if (v.is_array() && v.size() == 3) return {channel(v[0]), channel(v[1]), channel(v[2])};
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    unsigned rgb = 0;
    if (s.size() == 7 && s[0] == '#') {
      // The digits must be used up to the end: "#12345g" stops at the g and falls through to the
      // error below. For "#ff8000" rgb is 0xff8000: shifting by 16 gives 255, shifting by 8 gives
      // 0xff80, which the cast cuts to 128, and the low byte gives 0.
      auto [end, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), rgb, 16);
      if (ec == std::errc{} && end == s.data() + s.size()) {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
      }
    }
  }
  fail(fmt::format("'{}' must be [r, g, b] or \"#rrggbb\"", key));
}

Color3B JsonFields::color(const char* key, Color3B fallback) const {
  const nlohmann::json* v = find(key);
  return v ? toColor(*v, key) : fallback;
}

Ease JsonFields::ease(const char* key) const {
  std::string name = text(key, "linear");
  std::optional<Ease> e = easeByName(name);
  if (!e) fail(fmt::format("unknown ease '{}'", name));
  return *e;
}

const nlohmann::json& JsonFields::array(const char* key) const {
  const nlohmann::json* v = find(key);
  if (!v) return emptyArray();
  if (!v->is_array()) fail(fmt::format("'{}' must be a list", key));
  return *v;
}

nlohmann::json parseJsonFile(const std::string& path, std::string_view text) {
  // With exceptions off, a syntax error comes back as a discarded value, which the next line turns
  // into an AssetError.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) throw AssetError(path, "not valid JSON");
  if (!doc.is_object()) throw AssetError(path, "the top level must be an object");
  return doc;
}

}  // namespace engine
