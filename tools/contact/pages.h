#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/node.h"

namespace engine::contact {

/// A labelled cell of a page: `make` builds what it shows, fitted into `size` points by the page.
struct Cell {
  std::string label;
  std::function<Ref<Node>()> make;
};

/// A row of cells under a title: the frames of one animation.
struct Strip {
  std::string title;
  std::vector<Cell> cells;
};

/// Draws cells on pages of a fixed size and writes each page as a PNG: `<out>/<name>-NN.png`.
/// Nodes are fitted into their cells, inside a margin, by the box of what they draw, measured on one
/// frame; the cells of a strip share one scale and one placing.
class PageWriter {
 public:
  static constexpr float kWidth = 1600;
  static constexpr float kHeight = 1280;

  PageWriter(std::string out, std::string labelFont);

  /// Pictures in a grid of square cells; returns the pages written.
  int grid(const std::string& name, const std::vector<Cell>& cells);
  /// One strip a row, its cells `cellHeight` tall; returns the pages written.
  int strips(const std::string& name, const std::vector<Strip>& strips, float cellHeight);

 private:
  Ref<Node> label(const std::string& text, float width, float size) const;
  /// Adds what the cells show to the page, fitted together into their boxes, and their labels.
  void place(Node& page, const std::vector<const Cell*>& cells, const std::vector<Rect>& boxes) const;
  void write(const std::string& name, int number, const Ref<Node>& page) const;

  std::string out_;
  std::string labelFont_;
};

}  // namespace engine::contact
