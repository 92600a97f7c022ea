#pragma once

#include <stdexcept>
#include <string>

namespace host {

/// Something the game cannot start without (a display, a GL context, its save folder). The message
/// is one sentence that says what and where.
class StartError : public std::runtime_error {
 public:
  explicit StartError(const std::string& sentence) : std::runtime_error(sentence) {}
};

}  // namespace host
