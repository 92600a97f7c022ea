#include "pages.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/backend.h"
#include "engine/render/draw_list.h"
#include "engine/render/label.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace engine::contact {

namespace {

constexpr float kMargin = 16;
constexpr float kGridCell = 196;
constexpr float kLabelHeight = 30;
constexpr float kLabelSize = 12;
constexpr float kTitleSize = 18;
constexpr float kTitleHeight = 30;
constexpr float kGap = 4;
constexpr Color3B kInk{40, 40, 48};
constexpr float kFirstFrame = 0;
constexpr float kCellMargin = 8;  // kept clear inside a cell's box, so that neighbours never touch
// Cells are measured shrunk by this much at the middle of the page: the renderer culls what falls
// off the page, so a part left of or below the page's corner would not be measured.
constexpr float kMeasureScale = 0.25f;

/// The box of the vertices that the draw list holds from `first` on, leaving out clear ones (a
/// picture faded out draws nothing); false when there are none.
bool drawnBox(const DrawList& list, size_t first, Rect& box) {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool any = false;
  const std::vector<Vertex>& vertices = list.vertices();
  for (size_t i = first; i < vertices.size(); ++i) {
    if (vertices[i].color.a == 0) continue;
    const Vec2 p = vertices[i].position;
    left = any ? std::min(left, p.x) : p.x;
    right = any ? std::max(right, p.x) : p.x;
    bottom = any ? std::min(bottom, p.y) : p.y;
    top = any ? std::max(top, p.y) : p.y;
    any = true;
  }
  box = Rect{{left, bottom}, {right - left, top - bottom}};
  return any;
}

Ref<Node> newPage() {
  Director& director = Director::instance();
  Ref<Scene> scene = Scene::create();
  director.replaceScene(scene);
  Ref<Node> page = make<Node>();
  scene->addChild(page);
  director.tick(kFirstFrame);
  return page;
}

}  // namespace

PageWriter::PageWriter(std::string out, std::string labelFont)
    : out_(std::move(out)), labelFont_(std::move(labelFont)) {
  std::filesystem::create_directories(out_);
}

Ref<Node> PageWriter::label(const std::string& text, float width, float size) const {
  Ref<Label> label = Label::createWithFontFile(labelFont_, text, size, {width, 0}, TextAlign::Center);
  label->setColor(kInk);
  label->setAnchor({0.5f, 1});
  return label;
}

void PageWriter::place(Node& page, const std::vector<const Cell*>& cells,
                       const std::vector<Rect>& boxes) const {
  // What the cells draw is measured from the draw list, which holds the poses of rigs too: the
  // vertices that the page draws once the cells are added are theirs, since they are drawn last.
  // All of them are measured on top of one another, so the box holds every frame of a strip.
  Director& director = Director::instance();
  director.tick(kFirstFrame);
  const size_t before = director.drawList().vertices().size();
  const Vec2 middle{kWidth / 2, kHeight / 2};
  std::vector<Ref<Node>> holders;
  for (const Cell* cell : cells) {
    holders.push_back(make<Node>());
    holders.back()->addChild(cell->make());
    holders.back()->setScale(kMeasureScale);
    holders.back()->setPosition(middle.x, middle.y);
    page.addChild(holders.back());
  }
  director.tick(kFirstFrame);
  Rect drawn;
  if (drawnBox(director.drawList(), before, drawn)) {
    drawn = Rect{{(drawn.origin.x - middle.x) / kMeasureScale, (drawn.origin.y - middle.y) / kMeasureScale},
                 {drawn.size.width / kMeasureScale, drawn.size.height / kMeasureScale}};
  } else {
    drawn = Rect{{0, 0}, {0, 0}};
  }
  const Size cell = boxes.front().size;
  const float room = 2 * kCellMargin;
  const float scale = std::min({1.0f, (cell.width - room) / std::max(drawn.size.width, 1.0f),
                                (cell.height - room) / std::max(drawn.size.height, 1.0f)});
  const Vec2 centre{drawn.origin.x + drawn.size.width / 2, drawn.origin.y + drawn.size.height / 2};
  for (size_t i = 0; i < holders.size(); ++i) {
    holders[i]->setScale(scale);
    holders[i]->setPosition(boxes[i].origin.x + cell.width / 2 - centre.x * scale,
                            boxes[i].origin.y + cell.height / 2 - centre.y * scale);
    Ref<Node> caption = label(cells[i]->label, cell.width, kLabelSize);
    caption->setPosition(boxes[i].origin.x + cell.width / 2, boxes[i].origin.y - kGap);
    page.addChild(caption);
  }
}

int PageWriter::grid(const std::string& name, const std::vector<Cell>& cells) {
  const int columns = static_cast<int>((kWidth - kMargin) / (kGridCell + kMargin));
  const int rows = static_cast<int>((kHeight - kMargin) / (kGridCell + kLabelHeight + kMargin));
  const auto perPage = static_cast<size_t>(columns) * static_cast<size_t>(rows);
  int pages = 0;
  for (size_t first = 0; first < cells.size(); first += perPage) {
    Ref<Node> page = newPage();
    for (size_t i = first; i < std::min(cells.size(), first + perPage); ++i) {
      const int column = static_cast<int>((i - first) % static_cast<size_t>(columns));
      const int row = static_cast<int>((i - first) / static_cast<size_t>(columns));
      float x = kMargin + static_cast<float>(column) * (kGridCell + kMargin);
      float top = kHeight - kMargin - static_cast<float>(row) * (kGridCell + kLabelHeight + kMargin);
      place(*page, {&cells[i]}, {Rect{{x, top - kGridCell}, {kGridCell, kGridCell}}});
    }
    write(name, ++pages, page);
  }
  return pages;
}

int PageWriter::strips(const std::string& name, const std::vector<Strip>& strips, float cellHeight) {
  const float rowHeight = kTitleHeight + cellHeight + kLabelHeight + kMargin;
  const size_t perPage = std::max<size_t>(1, static_cast<size_t>((kHeight - kMargin) / rowHeight));
  int pages = 0;
  for (size_t first = 0; first < strips.size(); first += perPage) {
    Ref<Node> page = newPage();
    for (size_t i = first; i < std::min(strips.size(), first + perPage); ++i) {
      const Strip& strip = strips[i];
      float top = kHeight - kMargin - static_cast<float>(i - first) * rowHeight;
      Ref<Node> title = label(strip.title, kWidth - 2 * kMargin, kTitleSize);
      title->setPosition(kWidth / 2, top);
      page->addChild(title);
      const float cellWidth = (kWidth - kMargin - static_cast<float>(strip.cells.size()) * kMargin) /
                              static_cast<float>(strip.cells.size());
      std::vector<const Cell*> cells;
      std::vector<Rect> boxes;
      for (size_t c = 0; c < strip.cells.size(); ++c) {
        float x = kMargin + static_cast<float>(c) * (cellWidth + kMargin);
        boxes.push_back(Rect{{x, top - kTitleHeight - cellHeight}, {cellWidth, cellHeight}});
        cells.push_back(&strip.cells[c]);
      }
      place(*page, cells, boxes);  // together: one scale for the strip, so that its frames compare
    }
    write(name, ++pages, page);
  }
  return pages;
}

void PageWriter::write(const std::string& name, int number, const Ref<Node>& page) const {
  Director& director = Director::instance();
  director.tick(kFirstFrame);
  int width = 0, height = 0;
  std::vector<uint8_t> rgba = director.backend()->readPixels(width, height);
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the page is opaque
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  std::string path = fmt::format("{}/{}-{:02}.png", out_, name, number);
  IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  page->removeAllChildren();
}

}  // namespace engine::contact
