#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"

namespace engine {
class Scene;
}

/// What the driver's commands share to read their words and to refuse.
namespace drive {

inline constexpr int kFramesPerSecond = 60;

/// A command that cannot be carried out; its message is the answer's error.
struct Refusal {
  std::string message;
};

/// The word as a finite number; refused, naming `what`, otherwise.
double number(const std::string& word, const char* what);
/// Refuses a command of fewer than `least` or more than `most` words, with its usage.
void expectWords(const std::vector<std::string>& words, size_t least, size_t most, const char* usage);
Answer ok();
/// The running scene; refused when none runs.
engine::Scene& runningScene();

}  // namespace drive
