#include "engine/render/clipping_node.h"

#include "engine/render/draw_list.h"

namespace engine {

Ref<ClippingNode> ClippingNode::create(Ref<Node> stencil) {
  auto node = make<ClippingNode>();
  node->setStencil(std::move(stencil));
  return node;
}

void ClippingNode::setStencil(Ref<Node> stencil) {
  if (stencil_ == stencil) return;
  if (stencil_ && stencil_->isRunning()) {
    stencil_->onExit();
    stencil_->cleanup();
  }
  stencil_ = std::move(stencil);
  if (stencil_ && isRunning() && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
  // Leaving is followed by cleanup in this engine; the stencil is no child, so it is done here.
  if (stencil_ && stencil_->isRunning()) {
    stencil_->onExit();
    stencil_->cleanup();
  }
  Node::onExit();
}

void ClippingNode::visit(RenderContext& context, const Inherited& parent) {
  if (!isVisible()) return;
  // A camera outside the mask may still draw some of the children: they are cut all the same, and
  // when it draws none of them the clip is taken back out of the list.
  const bool ownCamera = cameraMask() & context.cameraFlag;
  const DrawList::Mark before = context.list.mark();
  context.list.beginClip(alphaThreshold_);
  if (stencil_) {
    // The whole stencil shapes the clip for each camera that draws this node, whatever its own mask.
    uint16_t flag = context.cameraFlag;
    context.cameraFlag = 0xffff;
    Inherited placed;
    placed.world = parent.world * localTransform();
    visitChild(*stencil_, context, placed);
    context.cameraFlag = flag;
  }
  context.list.clipMask(inverted_);
  const size_t contentStart = context.list.commands().size();
  Node::visit(context, parent);
  if (!ownCamera && context.list.commands().size() == contentStart) {
    context.list.rollBack(before);
    return;
  }
  context.list.endClip();
}

}  // namespace engine
