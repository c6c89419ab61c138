// The mail adapter against a real SMTP server on loopback.
#include <gtest/gtest.h>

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

MailMessage feedback() {
  return {"support-form@threetables.example", "player@example.com", "support@threetables.example", "Bug report",
          "Three Tables  ---  player@example.com   ---   The oven never burns."};
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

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
  std::erase(body, '\r');
  while (!body.empty() && body.back() == '\n') body.pop_back();
  EXPECT_EQ(body, message.body);
  const auto commands = server.commands();
  // Nothing but the greeting before the encryption started.
  const auto tls_start = std::find(commands.begin(), commands.end(), "STARTTLS");
  ASSERT_NE(tls_start, commands.end());
  EXPECT_EQ(std::count(commands.begin(), tls_start, "AUTH"), 0);
}

TEST_F(SmtpMail, HeaderValuesWithLineBreaksAreRefusedBeforeAnyConnection) {
  struct Case {
    const char* what;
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
    MailMessage message = feedback();
    c.spoil(message);
    std::string error;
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
  EXPECT_TRUE(contains(commands, "EHLO"));
  for (const char* clear : {"AUTH", "MAIL", "RCPT", "DATA"}) EXPECT_FALSE(contains(commands, clear)) << clear;
  EXPECT_TRUE(server.messages().empty());
}

TEST_F(SmtpMail, AServerThatCannotProveItsNameGetsNeitherTheLoginNorTheMessage) {
  for (const char* certificate : {"selfsigned", "elsewhere"}) {
    TestSmtpServer server(TestSmtpServer::Mode::StartTls, kUser, kPassword, certificate);
    const engine::MailResult result = engine::send_mail(config_for(server), feedback());
    EXPECT_FALSE(result.sent) << certificate;
    EXPECT_NE(result.error.find("certificate"), std::string::npos) << certificate << ": " << result.error;
    EXPECT_FALSE(contains(server.commands(), "AUTH")) << certificate;
    EXPECT_TRUE(server.messages().empty()) << certificate;
  }
}

TEST_F(SmtpMail, AServerThatNeverAnswersIsLeftWhenTheTotalTimeoutIsOver) {
  TestSmtpServer server(TestSmtpServer::Mode::Silent, kUser, kPassword);
  const auto started = std::chrono::steady_clock::now();
  const engine::MailResult result = engine::send_mail(config_for(server, 1.0), feedback());
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_FALSE(result.sent);
  EXPECT_NE(result.error.find("did not answer"), std::string::npos) << result.error;
  EXPECT_LT(waited, 10.0) << "bounded by the 1 s timeout, with room for a slow machine";
}

TEST_F(SmtpMail, ThePasswordNeverReachesTheLogWhateverHappens) {
  engine::clear_recent_log_lines();
  TestSmtpServer good(TestSmtpServer::Mode::StartTls, kUser, kPassword);
  TestSmtpServer other_password(TestSmtpServer::Mode::StartTls, kUser, "another-password");
  TestSmtpServer plain(TestSmtpServer::Mode::Plain, kUser, kPassword);
  TestSmtpServer untrusted(TestSmtpServer::Mode::StartTls, kUser, kPassword, "selfsigned");
  EXPECT_TRUE(engine::send_mail(config_for(good), feedback()).sent);
  const engine::MailResult denied = engine::send_mail(config_for(other_password), feedback());
  EXPECT_FALSE(denied.sent);
  EXPECT_NE(denied.error.find("refused the login"), std::string::npos) << denied.error;
  for (const TestSmtpServer* server : {&plain, &untrusted}) {
    const engine::MailResult result = engine::send_mail(config_for(*server), feedback());
    EXPECT_FALSE(result.sent);
    EXPECT_EQ(result.error.find(kPassword), std::string::npos);
  }
  EXPECT_TRUE(log_mentions("mail:")) << "the sends are logged";
  EXPECT_FALSE(log_mentions(kPassword));
  EXPECT_FALSE(log_mentions("The oven never burns")) << "nor is the message text";
}

TEST_F(SmtpMail, TheOutboxSendsOffTheCallingThreadAndGivesUpWhenItCloses) {
  TestSmtpServer good(TestSmtpServer::Mode::StartTls, kUser, kPassword);
  TestSmtpServer silent(TestSmtpServer::Mode::Silent, kUser, kPassword);
  const auto started = std::chrono::steady_clock::now();
  {
    engine::MailOutbox outbox;
    const auto delivery = outbox.send(config_for(good), feedback());
    const auto stuck = outbox.send(config_for(silent, 600), feedback());
    while (!delivery->done() && std::chrono::steady_clock::now() - started < std::chrono::seconds(20))
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(delivery->done());
    EXPECT_TRUE(delivery->result().sent) << delivery->result().error;
    EXPECT_FALSE(stuck->done());
  }  // closing the outbox stops the stuck send instead of waiting ten minutes
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_LT(waited, 20.0);
  EXPECT_EQ(good.messages().size(), 1u);
}

}  // namespace
