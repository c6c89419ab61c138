// The feedback form as a player fills it in, sending to a real SMTP server on loopback.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "platform/audio_listener.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/version.h"
#include "scenes/settings_dialog_prefab.h"
#include "scenes/ui_prefabs.h"
#include "sim/driver.h"
#include "smtp_test_server.h"
#include "support/email_manager.h"

namespace {

using engine::GameObject;
using game::EmailManager;
using tt_test::TestCertificates;
using tt_test::TestSmtpServer;

// The test server is started with this login and `use_server` writes it into the game's settings,
// so both sides have to use the same constants.
constexpr const char* kUser = "support-form";
constexpr const char* kPassword = "form-test-Passw0rd";

// The smallest scene the dialog needs here: a camera with a listener, and a canvas to hang the
// settings dialog on. `restart` registers it under the name "screen" and loads it.
void build_screen(engine::Scene& s) {
  GameObject& camera = s.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<engine::AudioListener>();
  GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  game::build_settings_dialog(s, game::ui::group(s, "settings_slot", canvas, 580, 300));
}

class FeedbackForm : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test goes on without
  // certificates.
  void SetUp() override {
    ASSERT_TRUE(TestCertificates::shared().ok());
    restart();
  }

  // The app (again), on the same saved game.
  void restart() {
    // The old driver has to be gone before the next one opens the same database file. Assigning
    // the new one directly would build it while the old one was still alive.
    driver.reset();
    driver = std::make_unique<game::sim::Driver>(game::sim::DriverOptions{1, (dir / "prefs.sqlite3").string()});
    driver->runtime().registry().add("screen", build_screen);
    driver->load_scene("screen");
  }

  // Mail settings for `server`, as an installation writes them.
  void use_server(const TestSmtpServer& server, double total_timeout = 10) {
    // The password goes into a file of its own, readable by its owner only, and the settings refer
    // to it by its bare name. Both files therefore belong in the same folder.
    std::ofstream(dir / "mail-password") << kPassword << "\n";
    ::chmod((dir / "mail-password").c_str(), 0600);
    // The port is known only once the server runs, so the settings are written for each server.
    // The connect timeout stays at 2 seconds while the caller picks the total one.
    std::ofstream(dir / "settings.json") << R"({"game": {"title": "Three Tables"}, "mail": {"host": "127.0.0.1", "port": )"
                                         << server.port() << R"(, "account": ")" << kUser
                                         << R"(", "sender": "support-form@threetables.example",)"
                                         << R"( "recipient": "support@threetables.example", "password_file": "mail-password",)"
                                         << R"( "ca_file": ")" << TestCertificates::shared().ca().string()
                                         << R"(", "connect_timeout_seconds": 2, "total_timeout_seconds": )" << total_timeout
                                         << "}}";
    auto settings = std::make_shared<engine::Settings>(dir / "settings.json");
    // Stops on a settings mistake here, where it is named, rather than later as a puzzling send
    // failure. `front()` is evaluated only when the assertion fails, which means the list has an
    // entry.
    ASSERT_TRUE(settings->problems().empty()) << settings->problems().front();
    // Replaces the settings of the running game, so a test can point the open form at another
    // server between two sends.
    driver->runtime().services().settings = settings;
  }

  void open_form() {
    ASSERT_TRUE(driver->press(driver->find("settings_button")));
    ASSERT_TRUE(driver->press(driver->find("feedback_button")));
    driver->step(1);  // the form starts and loads its history
  }
  // The result is dereferenced unchecked, so open the form before using this or the helpers built
  // on it, such as `send` and `status`.
  EmailManager& form() { return *driver->find_object<EmailManager>(); }

  // Clears a field with the keys a player uses, then types.
  void type_into(const char* field, const std::string& text) {
    driver->tap(driver->find(field));
    driver->press_key(engine::EditKey::End);
    const std::size_t length = driver->find(field)->GetComponent<engine::InputField>()->text().size();
    for (std::size_t i = 0; i < length; ++i) driver->press_key(engine::EditKey::Backspace);
    driver->type(text);
  }
  void choose_subject(int option) {
    ASSERT_TRUE(driver->press(driver->find("subject_drop_down")));
    ASSERT_TRUE(driver->press(driver->find("subject_option_" + std::to_string(option))));
  }
  // Subject 0 picks the prompt entry, which does not count as a subject. A negative number leaves
  // the drop-down as it is.
  void fill(const std::string& address, int subject, const std::string& message) {
    type_into("email_input", address);
    if (subject >= 0) choose_subject(subject);
    type_into("message_input", message);
  }
  // Presses SEND and runs frames until the answer is in (the game keeps stepping meanwhile).
  int send() {
    // The result tells three outcomes apart: -1 when the button could not be pressed, 0 when the
    // press started no send, and otherwise the number of frames stepped while waiting.
    if (!driver->press(driver->find("send_button"))) return -1;
    int frames = 0;
    const auto started = std::chrono::steady_clock::now();
    // The limit is in real time because the server answers in real time, however fast the frames
    // go by. After 30 seconds the loop ends even if the send is still open.
    while (form().sending() && std::chrono::steady_clock::now() - started < std::chrono::seconds(30)) {
      driver->step(1);
      ++frames;
    }
    return frames;
  }

  // Returns the history in the order of the panel's children, as pairs of object name and shown
  // text. The name tells the player's bubbles from the answers.
  std::vector<std::pair<std::string, std::string>> bubbles() {
    std::vector<std::pair<std::string, std::string>> shown;
    for (GameObject* bubble : driver->find("chat_inner_panel")->transform().children())
      shown.emplace_back(bubble->name, bubble->GetComponentInChildren<engine::Text>()->text);
    return shown;
  }
  std::string status() { return form().status_txt->text; }
  int sent_count() { return driver->prefs().GetInt(EmailManager::kCountKey, 0); }

  // Declared before the driver so that it is destroyed after it: the folder holds the database the
  // driver has open.
  tt_test::TempDir dir;
  std::unique_ptr<game::sim::Driver> driver;
};

TEST_F(FeedbackForm, TheAddressCheckWantsATopLevelPartOfTwoOrThreeLettersAndPutsBackTheLastGoodAddress) {
  open_form();
  struct Case {
    std::string address;
    bool passes;
  };
  // The third address is the last one that passes, so each failure after it must put that one
  // back. The last entry is 200 + 1 + 60 + 4 = 265 characters long, over the limit although its
  // form is fine.
  const Case cases[] = {
      {"chef@example.com", true},          {"chef@example.io", true},        {"chef.anna-1@my-kitchen.co.uk", true},
      {"chef@example.info", false},        {"chef@example", false},          {"no-at-sign.com", false},
      {"chef@example.c", false},           {"chef@exa mple.com", false},     {"chef@example.com\r\nBcc: x@y.com", false},
      {"chef@example.com\n", false},       {std::string(10000, 'a') + "@example.com", false},
      {std::string(200, 'b') + "@" + std::string(60, 'c') + ".com", false},  // longer than 254
  };
  // Has to come before the table, while no address is stored; the first passing case would change
  // what a failure puts into the field.
  EXPECT_FALSE(form().IsValidEmail("chef@example.info"));
  EXPECT_EQ(form().email_input->text(), "") << "no address stored yet: the input is emptied";
  for (const Case& c : cases) {
    // Gives the field a text that is neither empty nor an address, so the address found there
    // after a failure must have been put back by the check.
    form().email_input->set_text("something else");
    const bool passed = form().IsValidEmail(c.address);
    EXPECT_EQ(passed, c.passes) << c.address.substr(0, 60);
    if (!passed) {
      EXPECT_EQ(form().email_input->text(), "chef.anna-1@my-kitchen.co.uk") << c.address.substr(0, 60);
    }
  }
  // No mail was sent in this test: passing the check is enough to store an address.
  EXPECT_EQ(driver->prefs().GetString(EmailManager::kAddressKey), "chef.anna-1@my-kitchen.co.uk");
}

TEST_F(FeedbackForm, ASendArrivesFromTheSupportAccountWithThePlayerToAnswerAndJoinsTheHistory) {
  TestSmtpServer server(TestSmtpServer::Mode::StartTls, kUser, kPassword);
  use_server(server);
  open_form();
  EXPECT_TRUE(bubbles().empty());
  fill("chef@example.com", 1, "The oven burns my pizza.");
  EXPECT_EQ(form().char_limit_txt->text, "24/200");
  const int frames = send();
  // At least one frame passed with the send still open, so pressing the button did not block the
  // game until the server answered.
  EXPECT_GT(frames, 0) << "the answer came while the game went on drawing frames";

  const auto messages = server.messages();
  ASSERT_EQ(messages.size(), 1u) << status();
  const auto& mail = messages[0];
  EXPECT_EQ(mail["from"], "support-form@threetables.example");
  EXPECT_EQ(mail["mail_from"], "support-form@threetables.example");
  EXPECT_EQ(mail["reply_to"], "chef@example.com");
  // The player appears as the reply address only; the envelope names the support mailbox and
  // nobody else.
  EXPECT_EQ(mail["rcpt_tos"], nlohmann::json::array({"support@threetables.example"}));
  EXPECT_EQ(mail["subject"], "Bug report");
  // Line breaks at the end come from the transport and are not part of the text being compared.
  std::string body = mail["body"].get<std::string>();
  while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
  EXPECT_EQ(body, "Three Tables  ---  chef@example.com   ---   The oven burns my pizza.   ---   threetables " +
                      engine::version_text());

  ASSERT_EQ(bubbles().size(), 2u);
  EXPECT_EQ(bubbles()[0], (std::pair<std::string, std::string>{"user_bubble", "The oven burns my pizza."}));
  EXPECT_EQ(bubbles()[1].first, "company_bubble");
  EXPECT_EQ(sent_count(), 1);
  EXPECT_EQ(driver->prefs().GetString("user_messages_1"), "The oven burns my pizza.");
  // The wording of the answer is not fixed by the test. What matters is that the bubble and the
  // stored text agree, under the same number 1 as the player's message.
  EXPECT_EQ(driver->prefs().GetString("company_messages_1"), bubbles()[1].second);
  // Afterwards: the prompt again, the address from the store, the message kept.
  EXPECT_EQ(form().subject_drop_down->value(), 0);
  EXPECT_EQ(form().email_input->text(), "chef@example.com");
  EXPECT_EQ(form().message_input->text(), "The oven burns my pizza.");
  EXPECT_NE(status().find("sent"), std::string::npos);
  EXPECT_TRUE(form().send_button->interactable);
}

TEST_F(FeedbackForm, AnIncompleteFormSendsNothingAndSaysNothing) {
  TestSmtpServer server(TestSmtpServer::Mode::StartTls, kUser, kPassword);
  use_server(server);
  open_form();
  struct Case {
    const char* what;
    const char* address;
    int subject;
    const char* message;
  };
  const Case cases[] = {
      {"no message", "chef@example.com", 1, ""},
      {"no address", "", 1, "Hello"},
      {"the prompt as subject", "chef@example.com", 0, "Hello"},
  };
  for (const Case& c : cases) {
    fill(c.address, c.subject, c.message);
    // Expects 0 and not -1: the button still takes the press, but no send begins.
    EXPECT_EQ(send(), 0) << c.what;
    EXPECT_EQ(status(), "") << c.what;
  }
  EXPECT_TRUE(server.entries().empty());
  EXPECT_EQ(sent_count(), 0);
  EXPECT_TRUE(bubbles().empty());
}

// Covers both outcomes of a bad address, each with its own status text. With nothing stored the
// field is emptied; once a good address is stored, that one returns to the field.
TEST_F(FeedbackForm, ABadAddressSendsNothingAndThePlayerIsToldWhyTheFieldChanged) {
  TestSmtpServer server(TestSmtpServer::Mode::StartTls, kUser, kPassword);
  use_server(server);
  open_form();
  fill("bad@x", 1, "Hello");
  EXPECT_EQ(send(), 0);
  EXPECT_EQ(form().email_input->text(), "");
  EXPECT_EQ(status(), EmailManager::kBadAddressText);
  EXPECT_EQ(form().status_txt->color, form().error_color);

  // Calls the check directly to store a good address without sending a mail, so the server must
  // still have no entries at the end.
  ASSERT_TRUE(form().IsValidEmail("chef@example.com"));
  fill("bad@x", 1, "Hello");
  EXPECT_EQ(send(), 0);
  EXPECT_EQ(form().email_input->text(), "chef@example.com");
  EXPECT_EQ(status(), EmailManager::kAddressPutBackText);
  EXPECT_TRUE(server.entries().empty());
  EXPECT_EQ(sent_count(), 0);
}

TEST_F(FeedbackForm, AFailedOrTimedOutSendSavesNothingKeepsTheFormAndSaysWhy) {
  TestSmtpServer silent(TestSmtpServer::Mode::Silent, kUser, kPassword);
  TestSmtpServer plain(TestSmtpServer::Mode::Plain, kUser, kPassword);
  // Drops the lines of earlier tests, so that the search for the password at the end covers this
  // test's sends.
  engine::clear_recent_log_lines();
  struct Case {
    const TestSmtpServer* server;
    const char* says;
  };
  // The two servers fail in different ways: one accepts and then says nothing until the timeout,
  // the other offers no encryption. The status has to tell the player which it was.
  for (const Case& c : {Case{&silent, "did not answer"}, Case{&plain, "STARTTLS"}}) {
    use_server(*c.server, 1.0);
    // The form stays open after a failed send, so only the first round has to open it.
    if (!driver->find("FeedbackCanvas")->activeSelf()) open_form();
    fill("chef@example.com", 2, "Where is the pizza parlour?");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_GT(send(), 0);
    // The total timeout is 1 second; the wide bound leaves room for a slow machine.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 10.0);
    EXPECT_NE(status().find(c.says), std::string::npos) << status();
    EXPECT_EQ(sent_count(), 0);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_EQ(form().subject_drop_down->value(), 2) << "the form keeps what the player wrote";
    EXPECT_EQ(form().message_input->text(), "Where is the pizza parlour?");
    EXPECT_TRUE(form().send_button->interactable);
  }
  EXPECT_TRUE(plain.messages().empty());
  for (const std::string& line : engine::recent_log_lines()) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
}

TEST_F(FeedbackForm, ThreeSendsGiveSixBubblesInTurnThatSurviveARestart) {
  TestSmtpServer server(TestSmtpServer::Mode::StartTls, kUser, kPassword);
  use_server(server);
  open_form();
  const char* messages[] = {"First: more tables please.", "Second: a soup of the day.", "Third: thank you!"};
  for (const char* message : messages) {
    fill("chef@example.com", 3, message);
    send();
  }
  ASSERT_EQ(server.messages().size(), 3u);
  const auto before = bubbles();
  ASSERT_EQ(before.size(), 6u);
  // Even positions hold the player's texts and odd ones the answers, so bubble i belongs to
  // message i / 2: bubble 4 shows the third message.
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(before[i].first, i % 2 == 0 ? "user_bubble" : "company_bubble") << i;
    if (i % 2 == 0) {
      EXPECT_EQ(before[i].second, messages[i / 2]);
    }
  }
  // From here on nothing is left in memory. The count is read straight from the saved game, and
  // opening the form must rebuild the same six bubbles, answers included.
  restart();
  EXPECT_EQ(sent_count(), 3);
  open_form();
  EXPECT_EQ(bubbles(), before);
  EXPECT_EQ(form().email_input->text(), "chef@example.com") << "the remembered address";
}

TEST_F(FeedbackForm, HeaderBreaksInASubjectAreRefusedAndEmptyListsDoNothing) {
  TestSmtpServer server(TestSmtpServer::Mode::StartTls, kUser, kPassword);
  use_server(server);
  open_form();
  form().subject_drop_down->options.push_back("Hi\r\nBcc: everyone@example.com");
  // The appended entry is chosen as option 6. It brings its own line break, which would start a
  // second header line if it went out unchanged.
  fill("chef@example.com", 6, "Hello");
  send();
  EXPECT_NE(status().find("line break"), std::string::npos) << status();
  EXPECT_TRUE(server.entries().empty());
  EXPECT_EQ(sent_count(), 0);

  // No automatic answers: the player's bubble alone, no answer stored.
  form().auto_answer_statements.clear();
  // The refused send above saved nothing, so this message is number 1 in the history and its
  // bubble stands alone.
  fill("chef@example.com", 1, "Hello again");
  send();
  ASSERT_EQ(bubbles().size(), 1u) << status();
  EXPECT_EQ(bubbles()[0].first, "user_bubble");
  EXPECT_FALSE(driver->prefs().HasKey("company_messages_1"));

  // No subjects to choose from: the send button does nothing.
  form().subject_drop_down->options.clear();
  // Called directly, because without options the drop-down can no longer be used to fill in the
  // form. The one message on the server is still "Hello again".
  form().SendEmail();
  EXPECT_FALSE(form().sending());
  EXPECT_EQ(server.messages().size(), 1u);
}

}  // namespace
