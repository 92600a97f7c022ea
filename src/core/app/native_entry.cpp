/*
 * Keeps the application object in one static slot between its making and its hand-over.
 */
#include "core/app/native_entry.h"

#include "core/app/app.h"
#include "engine/base/log.h"

namespace quintaro {
namespace {

std::unique_ptr<engine::Application>& holder() {
  static std::unique_ptr<engine::Application> app;
  return app;
}

}  // namespace

void nativeEntry() {
  engine::log::detail("main: native entry, making the application object");
  // Lives until the function returns, so the older object's shutdown runs with the new one already
  // in the slot.
  std::unique_ptr<engine::Application> older = std::move(holder());
  holder() = std::make_unique<App>();
}

std::unique_ptr<engine::Application> takeApplication() {
  return std::move(holder());
}

}  // namespace quintaro
