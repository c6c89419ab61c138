#pragma once
// Opening a web address in the system browser. Only http and https addresses are opened.
// An opening can fail at once (no opener, an address refused) or a moment later (the opener
// finds no browser); the runtime collects the late ones every frame.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Browser {
 public:
  virtual ~Browser() = default;
  // False (and a log line) for an address that is not a plain http(s) address, or when no
  // opener could be started.
  virtual bool Open(std::string_view url) = 0;
  // One address whose opening failed after Open had started it, into `url`; false when there
  // is none (more may follow: call until false).
  virtual bool TakeFailure(std::string& /*url*/) { return false; }
  static bool is_openable(std::string_view url);
};

// Starts xdg-open with the address as its one argument, without a shell; an opener that ends
// with an error (no browser to hand the address to) is a late failure.
class SystemBrowser final : public Browser {
 public:
  SystemBrowser() = default;
  SystemBrowser(const SystemBrowser&) = delete;
  SystemBrowser& operator=(const SystemBrowser&) = delete;
  ~SystemBrowser() override;  // openers still running are reaped off the frame loop
  bool Open(std::string_view url) override;
  bool TakeFailure(std::string& url) override;

 private:
  struct Opening {
    int pid;
    std::string url;
  };
  std::vector<Opening> running_;
};

// Keeps the addresses it was asked to open (tests, headless runs); `outcome` plays an opening
// that fails at once or later.
class RecordingBrowser final : public Browser {
 public:
  enum class Outcome { Opens, CannotStart, FailsLater };
  Outcome outcome = Outcome::Opens;

  bool Open(std::string_view url) override;
  bool TakeFailure(std::string& url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
  std::vector<std::string> failing_;
};

}  // namespace engine
