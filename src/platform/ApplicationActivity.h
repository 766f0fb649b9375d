#pragma once

#include <functional>
#include <memory>

namespace platform {

// Tells whether the application is the active one (one of its windows has
// the keyboard), now and whenever that changes. The news arrives on the
// event thread.
class ApplicationActivity {
 public:
  explicit ApplicationActivity(std::function<void(bool active)> changed);
  ~ApplicationActivity();
  ApplicationActivity(const ApplicationActivity&) = delete;
  ApplicationActivity& operator=(const ApplicationActivity&) = delete;

  static bool IsActive();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace platform
