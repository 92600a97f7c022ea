#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Shows its children only inside the shape of its stencil node (or only outside it, inverted).
/// A drawn shape cuts by its geometry; a picture cuts by its alpha, where the picture is at least
/// `alphaThreshold` opaque (1: only its fully opaque part) and not fully transparent (0: every
/// pixel with any alpha). Clipping nodes may be rotated, scaled and nested.
///
/// The stencil is not a child: it is placed in the clipping node's space, is never drawn itself,
/// and enters and leaves the scene with the clipping node, so its actions run meanwhile.
class ClippingNode : public Node {
 public:
  static Ref<ClippingNode> create(Ref<Node> stencil = nullptr);

  const Ref<Node>& stencil() const { return stencil_; }
  void setStencil(Ref<Node> stencil);
  float alphaThreshold() const { return alphaThreshold_; }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  bool isInverted() const { return inverted_; }
  void setInverted(bool on) { inverted_ = on; }

  void onEnter() override;
  void onExit() override;
  void visit(RenderContext& context, const Inherited& parent) override;

 private:
  Ref<Node> stencil_;
  float alphaThreshold_ = 1;
  bool inverted_ = false;
};

}  // namespace engine
