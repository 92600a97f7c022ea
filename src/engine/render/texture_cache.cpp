/*
 * Keeps textures keyed by resolved file path and fills the cache by two routes: get decodes on the
 * calling thread, while loadAsync queues a request for a single loader thread. The loader only
 * decodes; deliver, posted to the frame thread, makes the texture and runs the callbacks. The
 * texture map and the in-flight list belong to the frame thread and take no lock, whereas the
 * queue, the completion mode, the stop flag and a request's result are shared under the mutex.
 */
#include "engine/render/texture_cache.h"

#include <SDL_thread.h>

#include <algorithm>
#include <optional>

#include "engine/assets/files.h"
#include "engine/render/image_decode.h"
#include "engine/scene/director.h"

namespace engine {

// One decode and everyone waiting for it. The path and key are set before the request is queued
// and do not change afterwards, so the loader reads them without the lock.
struct TextureCache::Request {
  std::string path;  // as asked
  std::string key;   // resolved
  std::vector<std::pair<Loaded, Failed>> waiters;
  // Under the cache's mutex until `decoded` is set; then only the frame loop reads them.
  bool decoded = false;
  // Set once the request may complete under Held; it keeps a second release from posting it again.
  bool released = false;
  std::optional<DecodedImage> image;
  std::string error;
};

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

// The lock must be given up before the join, since the loader needs it to see the stop flag. A
// decode already running finishes first; queued ones are dropped.
TextureCache::~TextureCache() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (loader_.joinable()) loader_.join();
}

// Falls back to the path as given when no file is found, which is also the key loadAsync gives a
// request for a missing file.
std::string TextureCache::keyFor(std::string_view path) const {
  std::optional<std::string> full = files::resolve(path);
  return full ? *full : std::string(path);
}

Ref<Texture> TextureCache::insert(const std::string& key, std::string_view path, int width, int height,
                                  std::vector<uint8_t> rgba) {
  auto texture = make<Texture>(std::string(path), width, height, std::move(rgba));
  textures_[key] = texture;
  return texture;
}

// Does not look at loads in flight: if one is pending for the same file, this decodes it anyway,
// and deliver later uses the texture cached here.
Ref<Texture> TextureCache::get(std::string_view path) {
  std::optional<std::string> full = files::resolve(path);
  if (!full) throw AssetError(std::string(path), "picture file not found");
  if (auto it = textures_.find(*full); it != textures_.end()) return it->second;
  DecodedImage image = loadImageFile(*full, path);
  return insert(*full, path, image.width, image.height, std::move(image.rgba));
}

Ref<Texture> TextureCache::find(std::string_view path) const {
  auto it = textures_.find(keyFor(path));
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::loadAsync(std::string_view path, Loaded done, Failed failed) {
  std::optional<std::string> full = files::resolve(path);
  if (full) {
    if (auto it = textures_.find(*full); it != textures_.end()) {
      // The task holds its own handle, so the texture reaches the callback even if it leaves the
      // cache before then.
      Director::instance().postToFrameThread([done = std::move(done), texture = it->second] {
        if (done) done(texture);
      });
      return;
    }
    for (const Ref<Request>& pending : inFlight_) {
      if (pending->key == *full) {
        // A joined request keeps the path of whoever asked first, and errors name that path.
        pending->waiters.emplace_back(std::move(done), std::move(failed));
        return;
      }
    }
  }
  auto request = make<Request>();
  request->path = std::string(path);
  request->key = full ? *full : std::string(path);
  request->waiters.emplace_back(std::move(done), std::move(failed));
  inFlight_.push_back(request);
  if (!full) {
    // Nothing to decode: the error is delivered like any other completion.
    request->decoded = true;
    request->error = "picture file not found";
    std::lock_guard lock(mutex_);
    // Under Held it stays in flight, already marked as decoded, until release or a change of mode
    // posts it.
    if (completion_ != Completion::Held) post(request);
    return;
  }
  startLoader();
  Completion mode{};
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(request);
    mode = completion_;
  }
  wake_.notify_one();
  if (mode == Completion::RequestOrder) {
    // Posting at request time fixes the order. The loader posts nothing in this mode; the task
    // blocks its frame until the decode is done.
    Director::instance().postToFrameThread([this, request] {
      waitDecoded(*request);
      deliver(request);
    });
  }
}

void TextureCache::startLoader() {
  if (loader_.joinable()) return;
  loader_ = std::thread([this] {
    loaderMain();
    // The decoder keeps its error text per thread; this thread is none of SDL's, so it frees it.
    SDL_TLSCleanup();
  });
}

// Holds the lock except while decoding, so the frame loop can queue more work in the meantime.
void TextureCache::loaderMain() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    Ref<Request> request = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    std::optional<DecodedImage> image;
    std::string error;
    // An exception leaving the thread's function would end the program, so it is turned into text
    // for deliver to report.
    try {
      image = loadImageFile(request->key, request->path);
    } catch (const std::exception& e) {
      // The message without the file name, which the error delivered later adds again.
      error = e.what();
      // For path "a.png", the message "a.png: broken" becomes "broken"; the 2 covers the colon and
      // the space.
      if (error.starts_with(request->path + ": ")) error.erase(0, request->path.size() + 2);
    }
    lock.lock();
    request->image = std::move(image);
    request->error = std::move(error);
    request->decoded = true;
    if (completion_ == Completion::AsDecoded || (completion_ == Completion::Held && request->released)) {
      post(request);
    }
    // Wakes a frame waiting in waitDecoded, whichever request it waits for; its own check of
    // `decoded` sorts that out.
    decoded_.notify_all();
  }
}

void TextureCache::post(const Ref<Request>& request) {
  Director::instance().postToFrameThread([this, request] { deliver(request); });
}

void TextureCache::waitDecoded(Request& request) {
  std::unique_lock lock(mutex_);
  decoded_.wait(lock, [&request] { return request.decoded; });
}

void TextureCache::deliver(const Ref<Request>& request) {
  auto it = std::find(inFlight_.begin(), inFlight_.end(), request);
  if (it == inFlight_.end()) return;  // delivered already, or dropped by clear()
  // Taken out before the callbacks run, so one that asks for the same file again starts afresh and
  // does not join a finished request.
  inFlight_.erase(it);

  if (request->image) {
    Ref<Texture> texture;
    if (auto cached = textures_.find(request->key); cached != textures_.end()) {
      texture = cached->second;  // loaded at once meanwhile
    } else {
      DecodedImage& image = *request->image;
      texture = insert(request->key, request->path, image.width, image.height, std::move(image.rgba));
    }
    for (auto& [done, failed] : request->waiters) {
      if (done) done(texture);
    }
    return;
  }
  AssetError error(request->path, request->error);
  bool unhandled = false;
  // Callbacks that handle the error all run before the throw below, which happens once however
  // many waiters had none.
  for (auto& [done, failed] : request->waiters) {
    if (failed) {
      failed(error);
    } else {
      unhandled = true;
    }
  }
  if (unhandled) throw AssetError(request->path, request->error);
}

bool TextureCache::remove(std::string_view path) {
  return textures_.erase(keyFor(path)) > 0;
}

void TextureCache::remove(const Texture* texture) {
  std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

size_t TextureCache::removeUnused() {
  // A count of one is the cache's own handle. A texture captured by a posted callback counts
  // higher and stays.
  return std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::clear() {
  textures_.clear();
  // A request the loader has already taken off the queue still decodes, but deliver ignores it
  // once it is gone from this list.
  inFlight_.clear();
  std::lock_guard lock(mutex_);
  queue_.clear();
}

size_t TextureCache::totalBytes() const {
  size_t total = 0;
  for (const auto& [key, texture] : textures_) total += texture->byteSize();
  return total;
}

void TextureCache::setCompletion(Completion mode) {
  std::lock_guard lock(mutex_);
  Completion previous = completion_;
  completion_ = mode;
  if (previous != Completion::Held || mode == Completion::Held) return;
  // Leaving Held: what waits completes now, in request order.
  for (const Ref<Request>& request : inFlight_) {
    if (request->released) continue;
    request->released = true;
    // When changing to AsDecoded, an undecoded request needs nothing here: the loader sees the new
    // mode when it finishes and posts it.
    if (request->decoded) {
      post(request);
    } else if (mode == Completion::RequestOrder) {
      Director::instance().postToFrameThread([this, request] {
        waitDecoded(*request);
        deliver(request);
      });
    }
  }
}

bool TextureCache::release(std::string_view path) {
  std::string key = keyFor(path);
  for (const Ref<Request>& request : inFlight_) {
    if (request->key != key && request->path != path) continue;
    // Flag and result are looked at under one lock, so under Held either this call or the loader
    // posts the request, not both.
    std::lock_guard lock(mutex_);
    if (request->released) return false;
    request->released = true;
    if (request->decoded) post(request);
    return true;
  }
  return false;
}

}  // namespace engine
