#pragma once

#include <string>
#include <string_view>

#include "engine/assets/value.h"

/// XML property lists: dict, array, string, integer, real, true, false, data (base64) and date.
/// A date is read as its ISO 8601 text and so is written back as a string.
namespace engine::plist {

/// Reads a property list through the file search paths. A missing or malformed file is an
/// AssetError naming it.
Value read(std::string_view path);
/// Parses property-list text; `fileName` names the source in errors.
Value parse(std::string_view text, std::string_view fileName);

/// The value as property-list text. Null values are left out of dictionaries and lists.
std::string write(const Value& value);
/// Writes `value` to `path` (a plain file path); false when the file cannot be written.
bool save(const std::string& path, const Value& value);

}  // namespace engine::plist
