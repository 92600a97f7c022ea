#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Named notifications between screens. Delivery is immediate. Observers may come and go while a
/// notification is being delivered; one owner observing one name twice is one observer. A node's
/// observers end with it.
namespace engine {

class NotificationCenter {
 public:
  using Handler = std::function<void(std::string_view payload)>;

  static NotificationCenter& instance();

  void observe(const void* owner, std::string name, Handler handler);
  void remove(const void* owner, std::string_view name);
  void removeAll(const void* owner);
  void post(std::string_view name, std::string_view payload = {});
  size_t observerCount(std::string_view name) const;

 private:
  struct Observer {
    const void* owner;
    std::string name;
    std::shared_ptr<const Handler> handler;
    bool removed = false;
  };
  std::vector<Observer> observers_;
  int delivering_ = 0;
};

}  // namespace engine
