#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/base/handle.h"
#include "engine/render/texture.h"

namespace engine {

/// Holds the loaded textures by file, and loads them either at once or on a loader thread that
/// decodes off the frame loop. Textures are held by handle, so taking one out of the cache never
/// harms a sprite that shows it; it stays alive as long as something uses it.
///
/// Asynchronous loads: the loader decodes, then the result is handed to the frame loop through
/// Director::postToFrameThread, where the texture is made, cached and given to the callbacks. A
/// picture that is missing or does not decode is delivered as an AssetError: to the `failed`
/// callback when there is one, otherwise thrown on the frame loop (which ends the game with it).
/// A file already cached completes on the next frame too, so a callback never runs inside the call
/// that asked for it. Two requests for one file share one decode.
class TextureCache {
 public:
  using Loaded = std::function<void(Ref<Texture>)>;
  using Failed = std::function<void(const AssetError&)>;

  /// When asynchronous loads complete. Tests fix the order with `RequestOrder` (each completes at
  /// the start of the frame after its request, in request order; that frame waits for its decode)
  /// or with `Held` (nothing completes until `release` names it).
  enum class Completion : uint8_t { AsDecoded, RequestOrder, Held };

  static TextureCache& instance();
  ~TextureCache();

  /// Loads at once through the search paths; a missing or broken picture is an AssetError.
  Ref<Texture> get(std::string_view path);
  /// The cached texture, or null; never loads.
  Ref<Texture> find(std::string_view path) const;
  void loadAsync(std::string_view path, Loaded done, Failed failed = {});

  bool remove(std::string_view path);
  void remove(const Texture* texture);
  /// Drops the textures that only the cache holds; returns how many went.
  size_t removeUnused();
  /// Drops every texture and every load still pending (their callbacks never run).
  void clear();

  size_t count() const { return textures_.size(); }
  /// The memory of all cached textures, in bytes (four per pixel).
  size_t totalBytes() const;

  void setCompletion(Completion mode);
  /// Under `Held`: lets the load of `path` complete (on the frame after its decode). False when no
  /// load of it is pending.
  bool release(std::string_view path);
  /// Asynchronous loads requested and not yet delivered.
  size_t pendingLoads() const { return inFlight_.size(); }

 private:
  struct Request;
  TextureCache() = default;
  std::string keyFor(std::string_view path) const;
  Ref<Texture> insert(const std::string& key, std::string_view path, int width, int height,
                      std::vector<uint8_t> rgba);
  void startLoader();
  void loaderMain();
  void post(const Ref<Request>& request);
  void waitDecoded(Request& request);
  void deliver(const Ref<Request>& request);

  // Frame-loop thread only.
  std::unordered_map<std::string, Ref<Texture>> textures_;  // by resolved path
  std::vector<Ref<Request>> inFlight_;

  // Shared with the loader thread, under mutex_.
  mutable std::mutex mutex_;
  std::condition_variable wake_;     // the loader: work has arrived, or stop
  std::condition_variable decoded_;  // the frame loop: a decode has finished
  std::deque<Ref<Request>> queue_;
  Completion completion_ = Completion::AsDecoded;
  bool stop_ = false;
  std::thread loader_;
};

}  // namespace engine
