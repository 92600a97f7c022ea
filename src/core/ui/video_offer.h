#pragma once

namespace engine {
class Node;
}

namespace quintaro {

/// A shown video button's glow: one turn every 5 s, for as long as it lives.
void turnGlowForever(engine::Node& glow);

/// A shown video button's wobble, for as long as it lives: a 2 s rest, then +4, -8, +8 and -4
/// degrees in 0.2, 0.3, 0.3 and 0.2 s.
void wobbleForever(engine::Node& button);

}  // namespace quintaro
