#pragma once
// Outgoing mail over SMTP with libcurl: port 587 by default, STARTTLS required (a server that
// does not offer it gets nothing, not even the login), the server's certificate and host name
// checked against the system's trusted authorities (or the configured ones), password login,
// connect and total timeouts. Header values with line breaks are refused, so no caller can add
// headers. Neither the password nor the message text is ever logged.
//
// `MailOutbox` runs each send on a worker thread so the frame loop never waits for a server;
// the caller polls its `Delivery` from the main thread.
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class Settings;

struct MailMessage {
  std::string from;      // the address of the account that sends
  std::string reply_to;  // where answers go; may be empty
  std::string to;
  std::string subject;
  std::string body;  // plain text, UTF-8
};

struct SmtpConfig {
  std::string host;
  int port = 587;
  std::string user;
  std::optional<std::string> password;
  std::filesystem::path ca_file;  // empty: the system's trusted authorities
  double connect_timeout_seconds = 10;
  double total_timeout_seconds = 30;

  // The mail settings of this installation, with the password from its secret source.
  static SmtpConfig from(const Settings& settings);
};

struct MailResult {
  bool sent = false;
  // What went wrong, fit to show to the person: never the password or the message text.
  std::string error;
};

// True for a value that can stand in a header: no CR, LF or other control characters.
bool is_safe_header_value(std::string_view value);
// True for a plain address (local@domain) that can stand in a header and an SMTP command.
bool is_safe_mail_address(std::string_view address);

// The message as it goes over the wire (headers, blank line, body, CRLF line ends), or
// nothing with the reason in `error` when a header value or an address is unsafe.
std::optional<std::string> compose_mail(const MailMessage& message, std::string& error);

// Sends one message and waits for the server (bounded by the config's timeouts). A set
// `cancel` flag makes it give up at the next chance.
MailResult send_mail(const SmtpConfig& config, const MailMessage& message, const std::atomic<bool>* cancel = nullptr);

class MailOutbox {
 public:
  class Delivery {
   public:
    bool done() const { return done_.load(std::memory_order_acquire); }
    // Valid once done().
    const MailResult& result() const { return result_; }

   private:
    friend class MailOutbox;
    std::atomic<bool> done_{false};
    MailResult result_;
  };

  MailOutbox();
  MailOutbox(const MailOutbox&) = delete;
  MailOutbox& operator=(const MailOutbox&) = delete;
  // Gives up on what is still sending and waits for the workers.
  ~MailOutbox();

  std::shared_ptr<const Delivery> send(SmtpConfig config, MailMessage message);

 private:
  struct Worker {
    std::shared_ptr<Delivery> delivery;
    std::thread thread;
  };
  void reap_finished();

  std::atomic<bool> cancel_{false};
  std::vector<Worker> workers_;  // touched by the main thread only
};

}  // namespace engine
