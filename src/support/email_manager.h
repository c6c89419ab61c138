#pragma once
// The feedback form: the player's address, a subject, a message with a character counter and
// a send button, above a chat-style history of what was sent and answered. Sending mails the
// message to the support mailbox through the SMTP server of the settings, off the frame loop;
// only a message the server accepted joins the history, which the preference store keeps.
#include <memory>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/dropdown.h"
#include "platform/input_field.h"
#include "platform/mail.h"
#include "platform/text.h"

namespace game {

class EmailManager : public engine::Component {
 public:
  ENGINE_COMPONENT(EmailManager)
  static constexpr const char* kSubjectPrompt = "-- Select Your Subject --";
  static constexpr const char* kAddressPattern = R"(^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$)";
  static constexpr std::size_t kMaxAddressLength = 254;
  static constexpr int kShownSends = 100;  // the history shows the latest sends; the store keeps all
  static constexpr const char* kAddressKey = "user_email_id";
  static constexpr const char* kCountKey = "chat_number";
  static constexpr const char* kUserMessagePrefix = "user_messages_";
  static constexpr const char* kCompanyMessagePrefix = "company_messages_";
  // Why the address field changed when an address did not pass the check.
  static constexpr const char* kBadAddressText = "That e-mail address does not look right. Please type it like name@example.com.";
  static constexpr const char* kAddressPutBackText =
      "That e-mail address does not look right, so the last address that worked is back in the field.";

  engine::Ref<engine::Dropdown> subject_drop_down;
  engine::Ref<engine::InputField> email_input;
  engine::Ref<engine::InputField> message_input;
  std::string user_e_mail, subject_mail, Message;
  engine::Ref<engine::GameObject> chat_inner_panel;
  engine::Ref<engine::GameObject> one_chat_sample;  // inactive template of one bubble
  engine::Ref<engine::GameObject> user_logo, company_logo;
  engine::Ref<engine::Text> text_filed;
  engine::Ref<engine::Text> char_limit_txt;
  std::vector<std::string> auto_answer_statements;
  // What the form tells the player while and after it sends, and the button it holds back
  // meanwhile; the bubbles' colours by side.
  engine::Ref<engine::Text> status_txt;
  engine::Ref<engine::Button> send_button;
  // Said in the history while it holds no message.
  engine::Ref<engine::GameObject> empty_history_hint;
  engine::Color user_bubble_color{0.85f, 0.95f, 0.8f, 1}, company_bubble_color{1, 1, 1, 1};
  engine::Color status_color{0.15f, 0.35f, 0.15f, 1}, error_color{0.7f, 0.12f, 0.1f, 1};
  float bubble_lean = 0;  // the player's bubbles sit this far left of the middle, the answers right

  void Start() override { LoadUserChat(); }
  void Update() override;

  void SendEmail();
  void OnValueChanged();
  void LoadUserChat();
  bool IsValidEmail(const std::string& email);
  void Save_User_Messages(const std::string& message);
  void Save_Company_Messages();
  std::string Get_User_Message(int n) const;
  std::string Get_Company_Message(int n) const;
  void SaveChat();

  bool sending() const { return delivery_ != nullptr; }

 private:
  void show_bubble(const std::string& text, bool from_player);
  void show_status(const std::string& text, bool error);
  void finish_send(const engine::MailResult& result);
  void hold_send_button(bool held);

  std::string company_answer_;
  std::shared_ptr<const engine::MailOutbox::Delivery> delivery_;
};

}  // namespace game
