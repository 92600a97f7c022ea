/*
 * Walks a node tree in drawing order and collects the class names of the visible nodes marked as
 * screens or popups. The names come from runtime type information, demangled and stripped of their
 * namespaces.
 */
#include "engine/scene/shown.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/node.h"

namespace engine {
namespace {

std::string demangled(const char* mangled) {
  int status = 0;
  // `__cxa_demangle` allocates its result with malloc, so it must be released with `free`, not
  // `delete`.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

void collect(Node& node, Showing& out) {
  // A hidden node hides its whole subtree, so a visible popup below it is not reported.
  if (!node.isVisible()) return;
  // Drawing order: children behind the node, the node, then the rest.
  const auto& children = node.sortedChildren();
  // With children at orders -1, 0 and 2, `front` points at the 0: one child is walked before the
  // node and two after it.
  auto front = std::find_if(children.begin(), children.end(),
                            [](const Ref<Node>& child) { return child->localZOrder() >= 0; });
  for (auto it = children.begin(); it != front; ++it) collect(**it, out);
  if (const auto* shown = dynamic_cast<const Shown*>(&node)) {
    if (shown->shownKind() == Shown::Kind::Screen) {
      // A screen drawn later overwrites an earlier one, which leaves the topmost.
      out.screen = shown->className();
    } else {
      out.popups.push_back(shown->className());
    }
  }
  for (auto it = front; it != children.end(); ++it) collect(**it, out);
}

}  // namespace

std::string Shown::className() const {
  std::string name = demangled(typeid(*this).name());
  size_t colons = name.rfind("::");
  // For "engine::GameScene" the last "::" is at 6, so the name starts at 8.
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

bool Showing::has(const std::string& className) const {
  return screen == className || std::find(popups.begin(), popups.end(), className) != popups.end();
}

Showing showing(Node& root) {
  Showing out;
  collect(root, out);
  return out;
}

}  // namespace engine
