#pragma once

#include <string>
#include <vector>

namespace engine {

class Node;

/// Marks the node classes that are whole screens or popups, so that tools and tests can tell what
/// is showing by class name. A screen or popup class derives from one of the two markers beside its
/// node base, and its name is its own C++ class name, without namespaces:
///
///   class GameScene : public Layer, public ScreenClass { ... };   // shown as "GameScene"
class Shown {
 public:
  enum class Kind { Screen, Popup };

  virtual ~Shown() = default;
  virtual Kind shownKind() const = 0;
  /// The most derived class's name, e.g. "GameScene".
  std::string className() const;
};

class ScreenClass : public Shown {
 public:
  Kind shownKind() const final { return Kind::Screen; }
};

class PopupClass : public Shown {
 public:
  Kind shownKind() const final { return Kind::Popup; }
};

/// What a tree shows: the topmost visible screen ("" when none) and the visible popups in drawing
/// order, the topmost last.
struct Showing {
  std::string screen;
  std::vector<std::string> popups;

  bool has(const std::string& className) const;
};

Showing showing(Node& root);

}  // namespace engine
