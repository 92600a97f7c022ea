#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/application.h"

namespace host {

/// The game with the engine's services around it, run the same way by the desktop window and by the
/// driver: the save, the sound, the asset folders, the life cycle and the frame.
///
/// Lifetime: a host makes its drawing backend (if any) before launching and destroys it only after
/// the session, whose end lets go of every texture.
class Session {
 public:
  struct Setup {
    std::string save;  // empty keeps the values in memory
    std::vector<std::string> assetRoots;
  };

  /// Opens the save and the sound device and sets the asset folders; throws StartError when the
  /// save cannot be used. Without a sound device the game plays on, after one log line.
  Session(const Setup& setup, std::unique_ptr<engine::Application> app);
  /// Sends the game to the background if it is not there, then shuts the game and the services down.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  engine::Application& app() { return *app_; }
  /// Throws StartError when the game does not finish launching.
  void launch();
  /// Runs one frame of `dt` seconds, then commits what it wrote to the save as one transaction.
  void frame(float dt);
  void toBackground();
  void toForeground();

 private:
  std::unique_ptr<engine::Application> app_;
  bool inBackground_ = false;
};

}  // namespace host
