#pragma once

namespace engine {
class Node;
}

namespace quintaro {

/// Places a panel made for the 800 x 1280 design as the curtain places its tip panel: centred on
/// the visible area, and on screens wider than the design shrunk by how far the aspect ratio goes
/// past it, resting on the bottom edge.
void placeLikeCurtainPanel(engine::Node& panel);

}  // namespace quintaro
