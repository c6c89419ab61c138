#pragma once
// Opening a web address in the system browser. Only http and https addresses are opened.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Browser {
 public:
  virtual ~Browser() = default;
  // False (and a log line) for an address that is not a plain http(s) address.
  virtual bool Open(std::string_view url) = 0;
  static bool is_openable(std::string_view url);
};

// Starts xdg-open with the address as its one argument, without a shell.
class SystemBrowser final : public Browser {
 public:
  bool Open(std::string_view url) override;
};

// Keeps the addresses it was asked to open (tests, headless runs).
class RecordingBrowser final : public Browser {
 public:
  bool Open(std::string_view url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
