/*
 * Converts between property-list XML and `Value` trees. Reading runs from `read` through `parse`
 * to `Reader`, which descends the parsed elements recursively and throws an AssetError naming the
 * file at the first thing it cannot accept. Writing runs the other way: `write` puts the header
 * and closing tag round what `writeValue` produces recursively, and `save` sends that text to a
 * file.
 */
#include "engine/assets/plist.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <charconv>
#include <cmath>
#include <fstream>

#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"

namespace engine::plist {
namespace {

using tinyxml2::XMLElement;

// A character's position is its six-bit value: A is 0, a is 26, / is 63. Encoding indexes this
// text and decoding searches it, so the order must not change.
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Nesting deeper than this is refused, so a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 256;

// Keeps only a view of the file name, so a reader must not outlive the text it was given.
class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file) {}

  Value element(const XMLElement& e, int depth) const {
    if (depth > kMaxDepth) fail("nested too deeply");
    std::string_view tag = e.Name();
    const char* raw = e.GetText();
    // tinyxml2 gives a null pointer for an element without text. Taken as empty text, it makes an
    // empty string or empty data, but a number fails on it.
    std::string_view text = raw ? raw : "";
    if (tag == "dict") return dict(e, depth);
    if (tag == "array") {
      Value::Array items;
      for (const XMLElement* c = e.FirstChildElement(); c; c = c->NextSiblingElement()) {
        items.push_back(element(*c, depth + 1));
      }
      return items;
    }
    if (tag == "string" || tag == "date") return std::string(text);
    if (tag == "integer") return integer(text);
    if (tag == "real") return real(text);
    if (tag == "true") return true;
    if (tag == "false") return false;
    if (tag == "data") return data(text);
    fail(fmt::format("unknown element <{}> on line {}", tag, e.GetLineNum()));
  }

 private:
  // Being `noreturn`, it can stand at the end of `element` where no value is returned.
  [[noreturn]] void fail(const std::string& reason) const { throw AssetError(std::string(file_), reason); }

  // Children are taken in pairs: `k` is the key and `v` the element after it, and setting `k` to
  // `v` lets the loop step on to the next key. A key that occurs twice keeps its last value.
  Value dict(const XMLElement& e, int depth) const {
    Value::Map entries;
    for (const XMLElement* k = e.FirstChildElement(); k; k = k->NextSiblingElement()) {
      if (std::string_view(k->Name()) != "key") {
        fail(fmt::format("expected <key> in <dict> on line {}", k->GetLineNum()));
      }
      const XMLElement* v = k->NextSiblingElement();
      const char* key = k->GetText();
      if (!v) fail(fmt::format("key \"{}\" has no value", key ? key : ""));
      entries.insert_or_assign(key ? key : "", element(*v, depth + 1));
      k = v;
    }
    return entries;
  }

  Value integer(std::string_view text) const {
    std::string_view t = trim(text);
    // `from_chars` does not accept a leading plus sign, so "+12" is read as "12".
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int64_t n = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole text must be used up, so "12abc" fails, and so does a number that does not fit in
    // 64 bits.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
      fail(fmt::format("bad integer \"{}\"", text));
    }
    return n;
  }

  Value real(std::string_view text) const {
    // `strtod` needs terminated text, which a view does not promise, hence the copy.
    std::string t(trim(text));
    char* end = nullptr;
    double d = std::strtod(t.c_str(), &end);
    // `strtod` accepts "nan" and "inf" and turns "1e999" into infinity; the finite test refuses
    // all three.
    if (t.empty() || end != t.c_str() + t.size() || !std::isfinite(d)) {
      fail(fmt::format("bad real \"{}\"", text));
    }
    return d;
  }

  // Each character adds six bits, and a byte is taken from the top once eight are waiting. In
  // "TWE=", T (19) and W (22) make twelve bits, which give 0x4D and leave four; E (4) makes ten,
  // which give 0x61. The last two bits are dropped at the "=".
  Value data(std::string_view text) const {
    Value::Bytes bytes;
    uint32_t bits = 0;
    int count = 0;
    for (char ch : text) {
      // Long data is usually broken over indented lines. The cast matters because `isspace` is
      // undefined for a negative `char`.
      if (std::isspace(static_cast<unsigned char>(ch))) continue;
      if (ch == '=') break;
      size_t digit = kBase64.find(ch);
      if (digit == std::string_view::npos) fail("bad base64 in <data>");
      bits = (bits << 6) | static_cast<uint32_t>(digit);
      count += 6;
      if (count >= 8) {
        count -= 8;
        bytes.push_back(static_cast<uint8_t>(bits >> count));
        // Clears the bits just written, so that only the `count` waiting ones are shifted up next
        // time.
        bits &= (1u << count) - 1;
      }
    }
    return bytes;
  }

  static std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
  }

  std::string_view file_;
};

// Works on the source characters one by one, so the ampersand of an inserted entity is not escaped
// again. Quotes can stay because the text goes between tags, not into attributes.
std::string escape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char ch : s) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

// Packs three bytes into 24 bits and cuts them into four digits, with "=" for each byte the last
// group lacks. The single byte 0x4D becomes 0x4D0000, whose first digits are 19 and 16, giving
// "TQ==".
std::string base64(const Value::Bytes& bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t chunk = static_cast<uint32_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) chunk |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
    out += kBase64[(chunk >> 18) & 63];
    out += kBase64[(chunk >> 12) & 63];
    out += i + 1 < bytes.size() ? kBase64[(chunk >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kBase64[chunk & 63] : '=';
  }
  return out;
}

void writeValue(const Value& v, int indent, std::string& out) {
  std::string pad(static_cast<size_t>(indent), '\t');
  switch (v.type()) {
    case Value::Type::Null:
      // Nothing is written, so in a list the later elements move up: 1, null, 2 reads back as two
      // elements.
      return;
    case Value::Type::Bool:
      out += pad + (v.asBool() ? "<true/>\n" : "<false/>\n");
      return;
    case Value::Type::Integer:
      out += fmt::format("{}<integer>{}</integer>\n", pad, v.asInt64());
      return;
    case Value::Type::Real:
      out += fmt::format("{}<real>{}</real>\n", pad, v.asDouble());
      return;
    case Value::Type::String:
      out += pad + "<string>" + escape(v.asString()) + "</string>\n";
      return;
    case Value::Type::Bytes:
      out += pad + "<data>" + base64(v.asBytes()) + "</data>\n";
      return;
    case Value::Type::Array:
      out += pad + "<array>\n";
      for (const Value& item : v.asArray()) writeValue(item, indent + 1, out);
      out += pad + "</array>\n";
      return;
    case Value::Type::Map:
      out += pad + "<dict>\n";
      for (const auto& [key, item] : v.asMap()) {
        // The key has to go along with its null value; left alone, it would be paired with the
        // next key element on reading, and `Reader` would fail.
        if (item.isNull()) continue;
        out += pad + "\t<key>" + escape(key) + "</key>\n";
        writeValue(item, indent + 1, out);
      }
      out += pad + "</dict>\n";
      return;
  }
}

}  // namespace

Value parse(std::string_view text, std::string_view fileName) {
  tinyxml2::XMLDocument doc;
  // The length is passed because a view need not end in a null character.
  if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    throw AssetError(std::string(fileName),
                     fmt::format("not well-formed XML (line {}): {}", doc.ErrorLineNum(),
                                 doc.ErrorStr() ? doc.ErrorStr() : "?"));
  }
  const XMLElement* root = doc.RootElement();
  if (!root || std::string_view(root->Name()) != "plist") {
    throw AssetError(std::string(fileName), "not a property list (no <plist> root)");
  }
  const XMLElement* top = root->FirstChildElement();
  // A property list with nothing in it is a null value, not an error.
  if (!top) return Value{};
  return Reader(fileName).element(*top, 0);
}

Value read(std::string_view path) {
  std::optional<std::string> text = files::readText(path);
  if (!text) throw AssetError(std::string(path), "file not found");
  return parse(*text, path);
}

std::string write(const Value& value) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<plist version=\"1.0\">\n";
  writeValue(value, 0, out);
  out += "</plist>\n";
  return out;
}

bool save(const std::string& path, const Value& value) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file << write(value);
  // The text may still sit in the stream's buffer, so a write error can surface only at the flush;
  // its result decides.
  return static_cast<bool>(file.flush());
}

}  // namespace engine::plist
