/*
 * Turns the back key's release into a call of the handler, checking for a closing curtain at each
 * release and not when the listener is added.
 */
#include "core/ui/back_key.h"

#include "core/ui/loading_layers.h"
#include "engine/input/dispatcher.h"

namespace quintaro {

void onBackKey(engine::Node& owner, std::function<void()> handler) {
  auto listener = engine::make<engine::input::KeyListener>();
  listener->released = [handler = std::move(handler)](engine::input::Key key) {
    if (key == engine::input::Key::Back && !LoadingLayers::isClosingCurtainUp()) handler();
  };
  engine::input::Dispatcher::instance().addKeyListener(owner, listener);
}

}  // namespace quintaro
