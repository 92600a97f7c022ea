#pragma once

#include "engine/scene/node.h"

namespace quintaro {

/// The base of screens, popups and curtains: a node of the visible size, placed by its
/// bottom-left corner, that scales and turns about its centre.
class Layer : public engine::Node {
 public:
  Layer();
};

}  // namespace quintaro
