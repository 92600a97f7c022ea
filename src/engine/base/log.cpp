/*
 * Passes finished lines to the installed sink or to standard error, through one shared state.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

struct State {
  std::mutex mutex;
  Sink sink;
  bool verbose = false;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void setSink(Sink sink) {
  std::lock_guard lock(state().mutex);
  state().sink = std::move(sink);
}

void setVerbose(bool on) {
  state().verbose = on;
}

bool verbose() {
  return state().verbose;
}

void write(Level level, std::string_view line) {
  State& s = state();
  // The lock stays held while the sink runs, so lines arrive one at a time and a sink must not
  // log.
  std::lock_guard lock(s.mutex);
  if (s.sink) {
    s.sink(level, line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine::log
