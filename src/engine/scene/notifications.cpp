/*
 * Holds one process-wide list of observers and runs the matching handlers inside `post`, before it
 * returns. Removal first marks entries; they are erased at once when no post is running, otherwise
 * when the outermost post ends, so the indices used by running loops stay valid.
 */
#include "engine/scene/notifications.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
  static NotificationCenter center;
  return center;
}

void NotificationCenter::observe(const void* owner, std::string name, Handler handler) {
  auto shared = std::make_shared<const Handler>(std::move(handler));
  for (Observer& o : observers_) {
    // A marked entry is not revived: observing again after a removal in mid-delivery appends a new
    // entry, which the running post does not reach.
    if (!o.removed && o.owner == owner && o.name == name) {
      o.handler = std::move(shared);
      return;
    }
  }
  observers_.push_back(Observer{owner, std::move(name), std::move(shared)});
}

void NotificationCenter::remove(const void* owner, std::string_view name) {
  for (Observer& o : observers_) {
    if (o.owner == owner && o.name == name) o.removed = true;
  }
  if (delivering_ == 0) std::erase_if(observers_, [](const Observer& o) { return o.removed; });
}

void NotificationCenter::removeAll(const void* owner) {
  for (Observer& o : observers_) {
    if (o.owner == owner) o.removed = true;
  }
  if (delivering_ == 0) std::erase_if(observers_, [](const Observer& o) { return o.removed; });
}

void NotificationCenter::post(std::string_view name, std::string_view payload) {
  // A handler may itself post, so this is a depth and not a flag: an inner post brings it from 2
  // back to 1 and erases nothing.
  ++delivering_;
  // Observers added during delivery hear the next notification, not this one. By index, since an
  // observer added meanwhile may move the vector.
  for (size_t i = 0, n = observers_.size(); i < n; ++i) {  // NOLINT(modernize-loop-convert)
    if (observers_[i].removed || observers_[i].name != name) continue;
    // Keeps the handler alive through its own call, even if it observes the same name again and so
    // replaces the stored pointer.
    std::shared_ptr<const Handler> handler = observers_[i].handler;
    (*handler)(payload);
  }
  --delivering_;
  if (delivering_ == 0) std::erase_if(observers_, [](const Observer& o) { return o.removed; });
}

size_t NotificationCenter::observerCount(std::string_view name) const {
  return static_cast<size_t>(std::count_if(observers_.begin(), observers_.end(), [name](const Observer& o) {
    return !o.removed && o.name == name;
  }));
}

}  // namespace engine
