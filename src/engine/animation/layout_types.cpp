#include "engine/animation/layout_types.h"

#include <array>

#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {

Ref<Node> plainNode(const NodeSpec&, const JsonFields&) {
  return Node::create();
}

BlendMode blendMode(const JsonFields& f) {
  std::string name = f.text("blend", "normal");
  if (name == "normal") return BlendMode::Normal;
  if (name == "additive") return BlendMode::Additive;
  if (name == "multiply") return BlendMode::Multiply;
  if (name == "screen") return BlendMode::Screen;
  f.fail("'blend' must be normal, additive, multiply or screen");
}

Ref<Node> sprite(const NodeSpec&, const JsonFields& f) {
  Ref<Sprite> s = Sprite::createEmpty();
  if (f.has("picture")) setNodePicture(*s, f.text("picture", ""));
  s->setFlippedX(f.boolean("flipX", false));
  s->setFlippedY(f.boolean("flipY", false));
  s->setBlend(blendMode(f));
  return s;
}

/// Another layout file placed as one node; "play" runs its own timeline over a range.
Ref<Node> nested(const NodeSpec&, const JsonFields& f) {
  Ref<LayoutRoot> root = layouts::createNode(f.requiredText("file"));
  if (f.has("play")) {
    JsonFields play(f.file(), f.where() + " play", f.object()["play"]);
    Ref<Timeline> timeline = layouts::createTimeline(root->file());
    int from = play.integer("from", 0);
    int to = play.integer("to", timeline->length());
    if (from < 0 || to < from || to > timeline->length()) play.fail("the range lies outside the timeline");
    timeline->play(from, to, play.boolean("loop", true));
    root->runAction(timeline);
  }
  return root;
}

constexpr std::array kTypes{
    LayoutNodeType{"node", plainNode, true},
    LayoutNodeType{"sprite", sprite, false},
    LayoutNodeType{"nested", nested, false},
};

}  // namespace

const LayoutNodeType* layoutNodeType(std::string_view name) {
  for (const LayoutNodeType& type : kTypes) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

}  // namespace engine
