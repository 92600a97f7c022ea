#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The base of screens and popups: it draws nothing itself, has the visible size unless given
/// another, is placed by its bottom-left corner, and scales and turns about its centre.
class Layer : public Node {
 public:
  Layer();
  static Ref<Layer> create() { return make<Layer>(); }
};

}  // namespace engine
