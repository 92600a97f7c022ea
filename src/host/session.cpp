/*
 * Sets up the store, the asset folders and the audio as process-wide services around one
 * application, and takes them down again in the destructor. Each frame ticks the director and then
 * commits the store.
 */
#include "host/session.h"

#include "engine/assets/files.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/input/dispatcher.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/store/store.h"
#include "host/start_error.h"

namespace host {

Session::Session(const Setup& setup, std::unique_ptr<engine::Application> app) : app_(std::move(app)) {
  // A failed open throws before any service is installed, which matters because the destructor
  // will not run then.
  engine::Store::Opened opened = engine::Store::open(setup.save);
  if (!opened.store) throw StartError(opened.error);
  if (!opened.store->notice().empty()) engine::log::error("{}", opened.store->notice());
  engine::Store::install(std::move(opened.store));
  engine::files::setRoots(setup.assetRoots);
  engine::Audio::instance().open();
}

Session::~Session() {
  // Comes first because it needs both the application and the store; it does nothing when the game
  // is already in the background.
  toBackground();
  // The game's shutdown first, while everything it may still touch is there.
  app_.reset();
  engine::Director::instance().reset();
  engine::input::Dispatcher::instance().reset();
  engine::TextureCache::instance().clear();
  engine::Audio::instance().close();
  engine::Store::install(nullptr);
  engine::files::clearSearchPaths();
}

void Session::launch() {
  if (!app_->didFinishLaunching()) throw StartError("the game could not finish launching.");
}

void Session::frame(float dt) {
  engine::Director::instance().tick(dt);
  engine::Store::current().commit();
}

void Session::toBackground() {
  if (inBackground_) return;
  inBackground_ = true;
  app_->didEnterBackground();
  // Saves what the application wrote on its way out, since no frame may follow to commit it.
  engine::Store::current().commit();
}

void Session::toForeground() {
  if (!inBackground_) return;
  inBackground_ = false;
  app_->willEnterForeground();
}

}  // namespace host
