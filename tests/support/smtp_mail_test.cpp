// The mail adapter against a real SMTP server on loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "platform/log.h"
#include "platform/mail.h"
#include "smtp_test_server.h"

namespace {

using engine::MailMessage;
using engine::SmtpConfig;
using tt_test::TestCertificates;
using tt_test::TestSmtpServer;

constexpr const char* kUser = "support-form";
constexpr const char* kPassword = "s3cret-Pa55-for-tests";

// Trusts only what the test authority vouches for and uses the login the servers are normally
// started with. Tests change a single field of the result, or the total timeout, to provoke one
// failure at a time.
SmtpConfig config_for(const TestSmtpServer& server, double total_timeout = 10) {
  SmtpConfig config;
  config.host = "127.0.0.1";
  config.port = server.port();
  config.user = kUser;
  config.password = kPassword;
  config.ca_file = TestCertificates::shared().ca();
  config.connect_timeout_seconds = 5;
  config.total_timeout_seconds = total_timeout;
  return config;
}

// The fields are filled by position: sender, reply address, recipient, subject, body. The first
// three are all strings, so a swap would compile and only show in the headers.
MailMessage feedback() {
  return {"support-form@threetables.example", "player@example.com", "support@threetables.example", "Bug report",
          "Three Tables  ---  player@example.com   ---   The oven never burns."};
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Finds the text anywhere inside a recent line. It sees lines of earlier tests too unless the log
// is cleared first.
bool log_mentions(const std::string& text) {
  for (const std::string& line : engine::recent_log_lines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

class SmtpMail : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(TestCertificates::shared().ok()) << "openssl could not make the test certificates"; }
};

TEST_F(SmtpMail, AMessageGoesOverStartTlsAfterTheLoginWithItsHeadersAndBody) {
  TestSmtpServer server(TestSmtpServer::Mode::StartTls, kUser, kPassword);
  ASSERT_GT(server.port(), 0);
  MailMessage message = feedback();
  // In SMTP a line holding a single dot ends the message, so the sender must escape it and the
  // receiver undo that. The accented letters check that text outside ASCII arrives unchanged.
  message.body += "\n.\nA line with only a dot, and ünïcödé.";
  const engine::MailResult result = engine::send_mail(config_for(server), message);
  ASSERT_TRUE(result.sent) << result.error;

  const auto messages = server.messages();
  ASSERT_EQ(messages.size(), 1u);
  const auto& got = messages[0];
  EXPECT_TRUE(got["tls"].get<bool>());
  EXPECT_TRUE(got["authenticated"].get<bool>());
  EXPECT_EQ(got["mail_from"], "support-form@threetables.example");
  EXPECT_EQ(got["rcpt_tos"], nlohmann::json::array({"support@threetables.example"}));
  EXPECT_EQ(got["from"], "support-form@threetables.example");
  EXPECT_EQ(got["reply_to"], "player@example.com");
  EXPECT_EQ(got["subject"], "Bug report");
  std::string body = got["body"].get<std::string>();
  // Mail lines end in CR LF while the message was written with LF, so the CRs go before comparing,
  // and then the line breaks at the end.
  std::erase(body, '\r');
  while (!body.empty() && body.back() == '\n') body.pop_back();
  EXPECT_EQ(body, message.body);
  const auto commands = server.commands();
  // Nothing but the greeting before the encryption started.
  const auto tls_start = std::find(commands.begin(), commands.end(), "STARTTLS");
  // Has to be fatal: with no STARTTLS in the list, the count below would run over the whole
  // session instead of the part before encryption.
  ASSERT_NE(tls_start, commands.end());
  EXPECT_EQ(std::count(commands.begin(), tls_start, "AUTH"), 0);
}

TEST_F(SmtpMail, HeaderValuesWithLineBreaksAreRefusedBeforeAnyConnection) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*spoil)(MailMessage&);
    const char* error;
  };
  const Case cases[] = {
      {"subject CR LF", [](MailMessage& m) { m.subject = "Hi\r\nBcc: victim@example.com"; }, "subject"},
      {"subject LF", [](MailMessage& m) { m.subject = "Hi\nX-Spam: yes"; }, "subject"},
      {"reply address LF", [](MailMessage& m) { m.reply_to = "player@example.com\nBcc: v@example.com"; }, "reply address"},
      {"reply address CR", [](MailMessage& m) { m.reply_to = "player@example.com\r"; }, "reply address"},
      {"reply address with a display name", [](MailMessage& m) { m.reply_to = "Eve <eve@example.com>"; }, "reply address"},
      {"recipient list", [](MailMessage& m) { m.to = "a@example.com,b@example.com"; }, "recipient"},
  };
  TestSmtpServer server(TestSmtpServer::Mode::StartTls, kUser, kPassword);
  for (const Case& c : cases) {
    // Each case spoils one field of a fresh message, so the field named in the error can only be
    // the one just changed.
    MailMessage message = feedback();
    c.spoil(message);
    std::string error;
    // Composing alone must already refuse the message. The send is then tried as well, to show
    // that it applies the same check before it connects.
    EXPECT_FALSE(engine::compose_mail(message, error)) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    const engine::MailResult result = engine::send_mail(config_for(server), message);
    EXPECT_FALSE(result.sent) << c.what;
  }
  EXPECT_TRUE(server.entries().empty()) << "a refused message must not even connect";
}

TEST_F(SmtpMail, AServerWithoutStartTlsGetsNeitherTheLoginNorTheMessage) {
  TestSmtpServer server(TestSmtpServer::Mode::Plain, kUser, kPassword);
  const engine::MailResult result = engine::send_mail(config_for(server), feedback());
  EXPECT_FALSE(result.sent);
  EXPECT_NE(result.error.find("STARTTLS"), std::string::npos) << result.error;
  const auto commands = server.commands();
  // Shows that the client did reach the server and greeted it; otherwise the absence of the later
  // commands would prove nothing.
  EXPECT_TRUE(contains(commands, "EHLO"));
  for (const char* clear : {"AUTH", "MAIL", "RCPT", "DATA"}) EXPECT_FALSE(contains(commands, clear)) << clear;
  EXPECT_TRUE(server.messages().empty());
}

TEST_F(SmtpMail, AServerThatCannotProveItsNameGetsNeitherTheLoginNorTheMessage) {
  // With either certificate the send must end over the certificate and before the login, so the
  // password is not handed to a server whose identity was not confirmed.
  for (const char* certificate : {"selfsigned", "elsewhere"}) {
    TestSmtpServer server(TestSmtpServer::Mode::StartTls, kUser, kPassword, certificate);
    const engine::MailResult result = engine::send_mail(config_for(server), feedback());
    EXPECT_FALSE(result.sent) << certificate;
    EXPECT_NE(result.error.find("certificate"), std::string::npos) << certificate << ": " << result.error;
    EXPECT_FALSE(contains(server.commands(), "AUTH")) << certificate;
    EXPECT_TRUE(server.messages().empty()) << certificate;
  }
}

// A listening port whose queue is full: a connection to it is never completed.
class PortThatNeverConnects {
 public:
  // Binds to port 0, so the system picks a free port, which `getsockname` reads back. If binding
  // or listening fails, the port stays 0 and the test using it stops on that value.
  PortThatNeverConnects() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 0) != 0) return;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // Nothing accepts these connections, so they take up the queue of the listener. The sockets
    // are non-blocking because the constructor would otherwise hang on the first one that finds
    // the queue full.
    for (int& filler : fillers_) {
      filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(filler, reinterpret_cast<sockaddr*>(&address), size);
    }
  }
  ~PortThatNeverConnects() {
    // After an early return the fillers are still -1, and `close` merely reports an error for
    // that.
    for (int filler : fillers_) ::close(filler);
    ::close(listener_);
  }
  int port() const { return port_; }

 private:
  int listener_ = -1;
  int fillers_[3] = {-1, -1, -1};
  int port_ = 0;
};

// A timeout ends the send, and the message names the one that fired.
TEST_F(SmtpMail, TheTimeoutThatEndsASendIsNamed) {
  TestSmtpServer silent(TestSmtpServer::Mode::Silent, kUser, kPassword);
  PortThatNeverConnects unconnectable;
  ASSERT_NE(unconnectable.port(), 0);
  struct Case {
    const char* name;
    int port;
    double connect, total;
    std::string named;
  };
  // In each case one limit is far shorter than the other, so it is clear which must fire: 1 second
  // in total against 5 to connect, then 1 second to connect against 30 in total.
  const std::vector<Case> cases = {
      {"a server that never greets", silent.port(), 5, 1, "did not answer in time (the total timeout, 1 s (mail.total_timeout_seconds))"},
      {"a connection never made", unconnectable.port(), 1, 30,
       "did not answer in time (the connect timeout, 1 s (mail.connect_timeout_seconds))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The login and authority come from the silent server's configuration in both cases; the port
    // decides which of the two is really contacted.
    SmtpConfig config = config_for(silent);
    config.port = c.port;
    config.connect_timeout_seconds = c.connect;
    config.total_timeout_seconds = c.total;
    const auto started = std::chrono::steady_clock::now();
    const engine::MailResult result = engine::send_mail(config, feedback());
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_FALSE(result.sent);
    EXPECT_NE(result.error.find(c.named), std::string::npos) << result.error;
    EXPECT_LT(waited, 10.0) << "bounded by the 1 s timeout, with room for a slow machine";
  }
}

TEST_F(SmtpMail, ThePasswordNeverReachesTheLogWhateverHappens) {
  engine::clear_recent_log_lines();
  TestSmtpServer good(TestSmtpServer::Mode::StartTls, kUser, kPassword);
  // Expects a different password, so the client sends its own and is refused. This covers a
  // failure that happens after the password has been used.
  TestSmtpServer other_password(TestSmtpServer::Mode::StartTls, kUser, "another-password");
  TestSmtpServer plain(TestSmtpServer::Mode::Plain, kUser, kPassword);
  TestSmtpServer untrusted(TestSmtpServer::Mode::StartTls, kUser, kPassword, "selfsigned");
  EXPECT_TRUE(engine::send_mail(config_for(good), feedback()).sent);
  const engine::MailResult denied = engine::send_mail(config_for(other_password), feedback());
  EXPECT_FALSE(denied.sent);
  EXPECT_NE(denied.error.find("refused the login"), std::string::npos) << denied.error;
  // These two sends fail before the login. Their error texts are searched as well, since the
  // caller may show them.
  for (const TestSmtpServer* server : {&plain, &untrusted}) {
    const engine::MailResult result = engine::send_mail(config_for(*server), feedback());
    EXPECT_FALSE(result.sent);
    EXPECT_EQ(result.error.find(kPassword), std::string::npos);
  }
  // Without this check an empty log would let the two searches below pass.
  EXPECT_TRUE(log_mentions("mail:")) << "the sends are logged";
  EXPECT_FALSE(log_mentions(kPassword));
  EXPECT_FALSE(log_mentions("The oven never burns")) << "nor is the message text";
}

TEST_F(SmtpMail, TheOutboxSendsOffTheCallingThreadAndGivesUpWhenItCloses) {
  TestSmtpServer good(TestSmtpServer::Mode::StartTls, kUser, kPassword);
  TestSmtpServer silent(TestSmtpServer::Mode::Silent, kUser, kPassword);
  const auto started = std::chrono::steady_clock::now();
  {
    // The inner block decides when the outbox is destroyed, and that moment is what the test
    // measures.
    engine::MailOutbox outbox;
    const auto delivery = outbox.send(config_for(good), feedback());
    // The timeout of 600 seconds cannot end this send within the test, so only closing the outbox
    // can.
    const auto stuck = outbox.send(config_for(silent, 600), feedback());
    while (!delivery->done() && std::chrono::steady_clock::now() - started < std::chrono::seconds(20))
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(delivery->done());
    EXPECT_TRUE(delivery->result().sent) << delivery->result().error;
    // Confirms that a send is still under way when the block ends, so the destructor has something
    // to interrupt.
    EXPECT_FALSE(stuck->done());
  }  // closing the outbox stops the stuck send instead of waiting ten minutes
  // The clock started before the outbox existed, so the 20 seconds cover the finished delivery and
  // the closing together.
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_LT(waited, 20.0);
  EXPECT_EQ(good.messages().size(), 1u);
}

}  // namespace
