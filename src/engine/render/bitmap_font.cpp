/*
 * Turns the text of a font description into glyph and kerning tables, and shares finished fonts by
 * path. `load` tries the cache, then reads the file, has `parse` build the tables, fetches the
 * picture and lets `setPage` derive the texture coordinates; only then is the font published.
 * After that `glyph` and `kerning` are plain lookups. The mutex covers the cache map alone, not
 * the tables inside a font.
 */
#include "engine/render/bitmap_font.h"

#include <fmt/format.h>

#include <charconv>
#include <mutex>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr std::string_view kHeader = "font";
constexpr int kVersion = 1;

/// Splits a line at runs of spaces and tabs.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Blanks at the end of a line leave `start` at the line's end; the test keeps them from adding
    // an empty word, so `front()` on a field is valid.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

/// Reads one line's fields, throwing an error that names the file and line.
class LineReader {
 public:
  // The fields are views into the parsed text and the file name is held by reference, so a reader
  // must not outlive either.
  LineReader(const std::string& file, int line, std::vector<std::string_view> fields)
      : file_(file), line_(line), fields_(std::move(fields)) {}

  [[noreturn]] void fail(const std::string& reason) const {
    throw AssetError(file_, fmt::format("line {}: {}", line_, reason));
  }
  // `count` includes the key, so a glyph line passes 9 and the message speaks of 8 values. It has
  // to run before the values are read, because the accessors index without a check.
  void expectCount(size_t count) const {
    if (fields_.size() != count) {
      fail(fmt::format("'{}' takes {} values", fields_[0], count - 1));
    }
  }
  float number(size_t i) const {
    float value = 0;
    std::string_view s = fields_[i];
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole word must be consumed: '12px' stops at the 'p' and is refused instead of being
    // read as 12.
    if (error != std::errc() || end != s.data() + s.size()) fail(fmt::format("'{}' is not a number", s));
    return value;
  }
  char32_t character(size_t i) const {
    std::string_view s = fields_[i];
    unsigned value = 0;
    if (s.size() > 2 && s.substr(0, 2) == "U+") {
      auto [end, error] = std::from_chars(s.data() + 2, s.data() + s.size(), value, 16);
      // 'U+41' yields 0x41. A bad digit, leftover characters or a code beyond Unicode's last one
      // falls through to `fail`, which does not return.
      if (error == std::errc() && end == s.data() + s.size() && value <= 0x10FFFF) return value;
    }
    fail(fmt::format("'{}' is not a character (U+ and a hexadecimal code)", s));
  }
  std::string_view text(size_t i) const { return fields_[i]; }

 private:
  const std::string& file_;
  int line_;
  std::vector<std::string_view> fields_;
};

std::mutex cacheMutex;
std::unordered_map<std::string, Ref<BitmapFont>>& cache() {
  static std::unordered_map<std::string, Ref<BitmapFont>> fonts;
  return fonts;
}

}  // namespace

Ref<BitmapFont> BitmapFont::parse(std::string_view text, const std::string& file) {
  auto font = make<BitmapFont>();
  font->file_ = file;
  bool headerSeen = false, lineHeightSeen = false;
  int lineNumber = 0;
  size_t pos = 0;
  // With `<=` even an empty text gets one pass. After the last line `pos` is size + 1, which ends
  // the loop.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto fields = words(line);
    if (fields.empty() || fields[0].front() == '#') continue;
    LineReader in(file, lineNumber, fields);
    std::string_view key = fields[0];
    if (!headerSeen) {
      // The size test comes first, since `number(1)` would index past the end for a lone 'font'.
      if (key != kHeader || fields.size() != 2 || in.number(1) != kVersion) {
        in.fail("a font file starts with 'font 1'");
      }
      headerSeen = true;
    } else if (key == "picture") {
      in.expectCount(2);
      font->picture_ = std::string(in.text(1));
    } else if (key == "line-height") {
      in.expectCount(2);
      font->lineHeight_ = in.number(1);
      if (font->lineHeight_ <= 0) in.fail("the line height must be positive");
      lineHeightSeen = true;
    } else if (key == "baseline") {
      in.expectCount(2);
      font->baseline_ = in.number(1);
    } else if (key == "glyph") {
      in.expectCount(9);
      Entry entry;
      entry.pixels = {{in.number(2), in.number(3)}, {in.number(4), in.number(5)}};
      if (entry.pixels.size.width < 0 || entry.pixels.size.height < 0) in.fail("a glyph has a negative size");
      entry.glyph.size = entry.pixels.size;
      entry.glyph.offset = {in.number(6), in.number(7)};
      entry.glyph.advance = in.number(8);
      // A second line for the same character replaces the first.
      font->glyphs_[in.character(1)] = entry;
    } else if (key == "kern") {
      in.expectCount(4);
      font->kerning_[pairKey(in.character(1), in.character(2))] = in.number(3);
    } else {
      in.fail(fmt::format("unknown entry '{}'", key));
    }
  }
  // Any other first entry has already failed inside the loop, so this catches text holding only
  // blank lines and comments.
  if (!headerSeen) throw AssetError(file, "empty font file");
  if (font->picture_.empty()) throw AssetError(file, "no 'picture' line");
  if (!lineHeightSeen) throw AssetError(file, "no 'line-height' line");
  return font;
}

Ref<BitmapFont> BitmapFont::load(std::string_view path) {
  std::string key(path);
  {
    // The lock is released before the slow file work, so two threads may load the same path at
    // once; the final `emplace` keeps the font stored first and returns that one.
    std::lock_guard lock(cacheMutex);
    if (auto it = cache().find(key); it != cache().end()) return it->second;
  }
  auto text = files::readText(path);
  if (!text) throw AssetError(key, "font file not found");
  Ref<BitmapFont> font = parse(*text, key);
  std::string picture = files::directoryOf(path) + font->picture_;
  try {
    font->setPage(TextureCache::instance().get(picture));
  } catch (const AssetError& e) {
    // Nothing is cached at this point, so a later call tries the files again.
    throw AssetError(key, fmt::format("its picture: {}", e.what()));
  }
  std::lock_guard lock(cacheMutex);
  return cache().emplace(key, font).first->second;
}

void BitmapFont::clearCache() {
  std::lock_guard lock(cacheMutex);
  cache().clear();
}

// Divides pixel edges by the picture's size: in a 256x128 picture a 16x16 glyph at (64, 32) spans
// (0.25, 0.25) to (0.3125, 0.375). With a null or empty texture the coordinates stay as they were.
void BitmapFont::setPage(Ref<Texture> texture) {
  page_ = std::move(texture);
  Size size = page_ ? page_->size() : Size{};
  for (auto& [code, entry] : glyphs_) {
    if (size.width <= 0 || size.height <= 0) continue;
    const Rect& r = entry.pixels;
    entry.glyph.uvTopLeft = {r.minX() / size.width, r.minY() / size.height};
    entry.glyph.uvBottomRight = {r.maxX() / size.width, r.maxY() / size.height};
  }
}

// The pointer leads into `glyphs_`, whose elements do not move when the map grows. An absent
// character gives null, and a newline does so without a log entry.
const Glyph* BitmapFont::glyph(char32_t code) {
  auto it = glyphs_.find(code);
  if (it != glyphs_.end()) return &it->second.glyph;
  if (code != '\n' && missing_.insert(code).second) {
    log::error("{}: the font has no character U+{:04X}; it is left out", file_, static_cast<uint32_t>(code));
  }
  return nullptr;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
  if (kerning_.empty()) return 0;
  auto it = kerning_.find(pairKey(first, second));
  return it == kerning_.end() ? 0 : it->second;
}

const Texture* BitmapFont::pageTexture(int) const {
  return page_.get();
}

}  // namespace engine
