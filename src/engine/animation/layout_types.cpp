/*
 * Maps the type names used in layout files to functions that create the matching nodes.
 * LayoutBuilder finds a type with layoutNodeType, calls its builder with the parsed entry and the
 * type's own fields, then applies the common fields itself and attaches children through
 * addLayoutChild. The builders share helpers for what widgets, panels and scroll views have in
 * common. Pictures go through setNodePicture or sourceOf, which decide between a file and a sheet
 * frame.
 */
#include "engine/animation/layout_types.h"

#include <fmt/format.h>

#include <array>

#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/timeline.h"
#include "engine/assets/files.h"
#include "engine/render/label.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/page_view.h"
#include "engine/ui/scroll_view.h"

namespace engine {

namespace {

/// A picture name in a layout is a file when there is one of that name, else a sheet frame.
ui::PictureSource sourceOf(std::string_view picture) {
  return files::exists(picture) ? ui::PictureSource::File : ui::PictureSource::Frame;
}

/// One of `names` (written in the file) to its value.
template <class T, size_t N>
T choice(const JsonFields& f, const char* key, const std::array<std::pair<const char*, T>, N>& names) {
  // The first entry of the table is the default when the key is absent, so the order of the tables
  // below matters: reordering one changes what files that leave the field out will get.
  std::string written = f.text(key, names[0].first);
  for (const auto& [name, value] : names) {
    if (written == name) return value;
  }
  f.fail(fmt::format("'{}' cannot be '{}'", key, written));
}

constexpr std::array<std::pair<const char*, BlendMode>, 4> kBlends{{
    {"normal", BlendMode::Normal},
    {"additive", BlendMode::Additive},
    {"multiply", BlendMode::Multiply},
    {"screen", BlendMode::Screen},
}};
constexpr std::array<std::pair<const char*, TextAlign>, 3> kAligns{{
    {"left", TextAlign::Left},
    {"center", TextAlign::Center},
    {"right", TextAlign::Right},
}};
constexpr std::array<std::pair<const char*, VerticalAlign>, 3> kVerticalAligns{{
    {"top", VerticalAlign::Top},
    {"center", VerticalAlign::Center},
    {"bottom", VerticalAlign::Bottom},
}};
constexpr std::array<std::pair<const char*, ui::ScrollDirection>, 3> kDirections{{
    {"vertical", ui::ScrollDirection::Vertical},
    {"horizontal", ui::ScrollDirection::Horizontal},
    {"both", ui::ScrollDirection::Both},
}};
constexpr std::array<std::pair<const char*, ui::LoadingBar::Direction>, 2> kBarDirections{{
    {"left", ui::LoadingBar::Direction::Left},
    {"right", ui::LoadingBar::Direction::Right},
}};

/// What every widget may say about touches.
template <class W>
Ref<W> widget(Ref<W> w, const JsonFields& f) {
  // Touches are off unless the file asks for them. Builders of scrolling widgets call this first
  // and then set touchEnabled again with a default of true. The same handle is returned, so the
  // call can wrap a create().
  w->setTouchEnabled(f.boolean("touchEnabled", false));
  w->setSwallowTouches(f.boolean("swallowTouches", true));
  w->setEnabled(f.boolean("enabled", true));
  return w;
}

Ref<Node> plainNode(const NodeEntry&, const JsonFields&) {
  return Node::create();
}

Ref<Node> sprite(const NodeEntry&, const JsonFields& f) {
  Ref<Sprite> s = Sprite::createEmpty();
  // Without a "picture" the sprite stays empty, and a timeline that keys pictures can still fill
  // it.
  if (f.has("picture")) setNodePicture(*s, f.text("picture", ""));
  s->setFlippedX(f.boolean("flipX", false));
  s->setFlippedY(f.boolean("flipY", false));
  s->setBlend(choice(f, "blend", kBlends));
  return s;
}

Ref<Node> image(const NodeEntry&, const JsonFields& f) {
  auto view = widget(ui::ImageView::create(), f);
  if (f.has("picture")) setNodePicture(*view, f.text("picture", ""));
  return view;
}

Ref<Node> button(const NodeEntry&, const JsonFields& f) {
  // The touch fields are read here and not through widget(), whose default would leave the button
  // untouchable.
  auto b = make<ui::Button>();
  for (const char* state : {"normal", "pressed", "disabled"}) {
    std::string picture = f.text(state, "");
    if (picture.empty()) continue;
    // The state is told apart by its first letter, so a state added to the list needs a letter of
    // its own. States with no picture, or an empty one, were skipped above.
    if (state[0] == 'n') b->loadNormal(picture, sourceOf(picture));
    if (state[0] == 'p') b->loadPressed(picture, sourceOf(picture));
    if (state[0] == 'd') b->loadDisabled(picture, sourceOf(picture));
  }
  b->setZoomOnPress(f.boolean("zoomOnPress", false));
  b->setZoomScale(f.number("zoomScale", ui::Button::kDefaultZoomScale));
  // Buttons are there to be pressed.
  b->setTouchEnabled(f.boolean("touchEnabled", true));
  b->setSwallowTouches(f.boolean("swallowTouches", true));
  b->setEnabled(f.boolean("enabled", true));
  return b;
}

/// The panel's own fields, shared by scroll views and page views.
void panelFields(ui::Layout& panel, const JsonFields& f) {
  // "backgroundOpacity" is read only together with a colour; on its own it has no effect.
  if (f.has("backgroundColor")) {
    float opacity = f.number("backgroundOpacity", 255);
    if (opacity < 0 || opacity > 255) f.fail("'backgroundOpacity' must be from 0 to 255");
    panel.setBackgroundColor(f.color("backgroundColor", colors::kWhite), static_cast<uint8_t>(opacity));
  }
  if (f.has("backgroundImage")) {
    std::string picture = f.text("backgroundImage", "");
    panel.setBackgroundImage(picture, sourceOf(picture));
  }
  // The default is the panel's current setting, so each class that passes through here keeps its
  // own clipping unless the file says otherwise.
  panel.setClippingEnabled(f.boolean("clip", panel.isClippingEnabled()));
}

Ref<Node> panel(const NodeEntry&, const JsonFields& f) {
  auto p = widget(ui::Layout::create(), f);
  panelFields(*p, f);
  return p;
}

void scrollFields(ui::ScrollView& view, const JsonFields& f) {
  panelFields(view, f);
  view.setDirection(choice(f, "direction", kDirections));
  view.setBounceEnabled(f.boolean("bounce", false));
  view.setInertiaEnabled(f.boolean("inertia", true));
  view.setScrollBarEnabled(f.boolean("scrollBar", true));
}

Ref<Node> scrollView(const NodeEntry& entry, const JsonFields& f) {
  auto view = widget(ui::ScrollView::create(), f);
  view->setTouchEnabled(f.boolean("touchEnabled", true));
  scrollFields(*view, f);
  // The builder sets the size itself, ahead of the inner size. The type's entry in kTypes has
  // takesSize false, so dress does not set the size again after "innerSize" has been applied.
  if (entry.size) view->setContentSize(*entry.size);
  if (f.has("innerSize")) {
    Vec2 inner = f.vec2("innerSize", {});
    view->setInnerContainerSize({inner.x, inner.y});
  }
  return view;
}

// Unlike a scroll view, this reads no "innerSize" and leaves the size to dress.
Ref<Node> pageView(const NodeEntry&, const JsonFields& f) {
  auto view = widget(ui::PageView::create(), f);
  view->setTouchEnabled(f.boolean("touchEnabled", true));
  scrollFields(*view, f);
  return view;
}

Ref<Node> loadingBar(const NodeEntry&, const JsonFields& f) {
  auto bar = widget(ui::LoadingBar::create(), f);
  if (f.has("picture")) {
    std::string picture = f.text("picture", "");
    bar->loadTexture(picture, sourceOf(picture));
  }
  bar->setDirection(choice(f, "direction", kBarDirections));
  float percent = f.number("percent", 0);
  if (percent < 0 || percent > 100) f.fail("'percent' must be from 0 to 100");
  bar->setPercentage(percent);
  return bar;
}

Ref<Node> text(const NodeEntry& entry, const JsonFields& f) {
  // The default of 0 makes a missing font size fail the same check as a zero or negative one.
  float size = f.number("fontSize", 0);
  if (size <= 0) f.fail("'fontSize' must be more than 0");
  // The size is handed over at creation, so dress does not set it again; with none in the file, an
  // empty Size is passed.
  return Label::createWithFontFile(f.requiredText("font"), f.text("text", ""), size,
                                   entry.size.value_or(Size{}), choice(f, "align", kAligns),
                                   choice(f, "verticalAlign", kVerticalAligns));
}

// Only the width of "size" is used, and 0 is passed when there is none; the height is ignored.
Ref<Node> bitmapText(const NodeEntry& entry, const JsonFields& f) {
  return Label::createWithBitmapFont(f.requiredText("font"), f.text("text", ""), choice(f, "align", kAligns),
                                     entry.size ? entry.size->width : 0);
}

Ref<Node> particles(const NodeEntry&, const JsonFields& f) {
  return ParticleSystem::create(f.requiredText("file"));
}

/// Another layout file placed as one node; "play" runs its own timeline over a range.
Ref<Node> nested(const NodeEntry&, const JsonFields& f) {
  // This goes back into createNode, whose stack of files being built catches a layout that nests
  // itself, directly or through others.
  Ref<LayoutRoot> root = layouts::createNode(f.requiredText("file"));
  if (f.has("play")) {
    // "play" must be an object; anything else fails in this constructor. The place starts with the
    // node's own, so LayoutBuilder passes such errors on without a second prefix.
    JsonFields play(f.file(), f.where() + " play", f.object()["play"]);
    Ref<Timeline> timeline = layouts::createTimeline(root->file());
    int from = play.integer("from", 0);
    int to = play.integer("to", timeline->length());
    // Both ends are inclusive and may be equal. For a timeline of length 60, 0 to 60 and 30 to 30
    // pass, while 30 to 20 and 0 to 61 fail.
    if (from < 0 || to < from || to > timeline->length()) play.fail("the range lies outside the timeline");
    timeline->play(from, to, play.boolean("loop", true));
    // The timeline runs on the nested root, since that root holds the handles to the nodes its
    // file keys.
    root->runAction(timeline);
  }
  return root;
}

Ref<Node> armature(const NodeEntry&, const JsonFields& f) {
  Ref<Armature> a = Armature::create(f.requiredText("armature"));
  if (f.has("play")) {
    const nlohmann::json& play = f.object()["play"];
    // Left empty when the file has no "loop", so play() can tell "not given" from an explicit
    // false.
    std::optional<bool> loop;
    if (f.has("loop")) loop = f.boolean("loop", false);
    // "play" may be a whole number or a name; text() refuses any other kind of value.
    if (play.is_number_integer()) {
      a->play(play.get<int>(), {}, loop);
    } else {
      a->play(f.text("play", ""), {}, loop);
    }
  }
  return a;
}

Ref<Node> skeleton(const NodeEntry&, const JsonFields& f) {
  Ref<Skeleton> s = Skeleton::create(f.requiredText("file"), f.requiredText("atlas"), f.number("scale", 1));
  // Without "animation" none is started; with one, it loops unless "loop" is false.
  if (f.has("animation")) s->setAnimation(0, f.text("animation", ""), f.boolean("loop", true));
  return s;
}

// The last value says whether dress applies "size". It is false for scrollView, text and
// bitmapText, whose builders use the size themselves, and for types that ignore it, such as sprite
// and nested.
constexpr std::array kTypes{
    LayoutNodeType{"node", plainNode, true},       LayoutNodeType{"sprite", sprite, false},
    LayoutNodeType{"image", image, true},          LayoutNodeType{"button", button, true},
    LayoutNodeType{"panel", panel, true},          LayoutNodeType{"scrollView", scrollView, false},
    LayoutNodeType{"pageView", pageView, true},    LayoutNodeType{"loadingBar", loadingBar, true},
    LayoutNodeType{"text", text, false},           LayoutNodeType{"bitmapText", bitmapText, false},
    LayoutNodeType{"particles", particles, false}, LayoutNodeType{"nested", nested, false},
    LayoutNodeType{"armature", armature, false},   LayoutNodeType{"skeleton", skeleton, false},
};

}  // namespace

// Returns null for an unknown name, which LayoutBuilder reports as an error. The pointer leads
// into a static table and stays valid.
const LayoutNodeType* layoutNodeType(std::string_view name) {
  for (const LayoutNodeType& type : kTypes) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

bool addLayoutChild(Node& parent, Ref<Node> child, int z, int tag) {
  // PageView must be tested before ScrollView, because it is one too and would otherwise take its
  // pages as plain inner children. Pages are added in order, so `z` is not used, and the tag has
  // to be set by hand. False is returned only for a page that is not a widget.
  if (auto* pages = dynamic_cast<ui::PageView*>(&parent)) {
    auto page = std::dynamic_pointer_cast<ui::Widget>(child);
    if (!page) return false;
    page->setTag(tag);
    pages->addPage(std::move(page));
  } else if (auto* scroll = dynamic_cast<ui::ScrollView*>(&parent)) {
    // Children go into the inner container, the part that scrolls, and not onto the view itself.
    scroll->innerContainer().addChild(std::move(child), z, tag);
  } else {
    parent.addChild(std::move(child), z, tag);
  }
  return true;
}

// A button shows the picture as its normal state. For other kinds of node the error is filed under
// the picture's name; while a tree is being built, LayoutBuilder adds the layout file and node in
// front.
void setNodePicture(Node& node, std::string_view picture) {
  if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
    ui::showPicture(*sprite, picture, sourceOf(picture));
  } else if (auto* view = dynamic_cast<ui::ImageView*>(&node)) {
    view->loadTexture(picture, sourceOf(picture));
  } else if (auto* b = dynamic_cast<ui::Button*>(&node)) {
    b->loadNormal(picture, sourceOf(picture));
  } else {
    throw AssetError(std::string(picture), fmt::format("node '{}' cannot show a picture", node.name()));
  }
}

}  // namespace engine
