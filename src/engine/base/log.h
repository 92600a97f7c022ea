#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The engine's log. Lines go to standard error unless a sink is installed; verbose lines are
/// dropped unless verbose logging is on.
namespace engine::log {

enum class Level { Verbose, Info, Error };

using Sink = std::function<void(Level, std::string_view)>;

void setSink(Sink sink);
void setVerbose(bool on);
bool verbose();
void write(Level level, std::string_view line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void detail(fmt::format_string<Args...> format, Args&&... args) {
  if (verbose()) write(Level::Verbose, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
