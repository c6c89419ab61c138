#include "support/email_manager.h"

#include <cmath>
#include <regex>

#include "platform/image.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/utf8.h"
#include "platform/version.h"

namespace game {

namespace {

engine::PreferenceStore& store() { return *engine::services().prefs; }

// Rows of text a bubble needs, from the text's length, the size its letters are drawn at and
// the width it wraps at.
int lines_for(const engine::Text& text, float drawn_size) {
  const float glyph = std::max(drawn_size * 0.56f, 1.0f);
  const auto per_line = static_cast<std::size_t>(std::max(1.0f, std::floor(text.size.x / glyph)));
  const std::size_t length = engine::utf8::length(text.text);
  return static_cast<int>(std::max<std::size_t>(1, (length + per_line - 1) / per_line));
}

// The bubble grows to its text, as large as the text size draws it: its picture, the text box
// and the two logos at its top.
void fit_bubble(engine::GameObject& bubble, engine::Text& text, engine::GameObject* logos[2]) {
  constexpr float kMargin = 14;
  const float drawn_size = text.fontSize * bubble.scene().runtime().access.text_scale;
  const float text_height = static_cast<float>(lines_for(text, drawn_size)) * drawn_size * 1.3f;
  text.size.y = text_height;
  auto* back = bubble.GetComponent<engine::Image>();
  if (!back) return;
  back->size.y = std::max(text_height + 2 * kMargin, 56.0f);
  const float top = back->size.y / 2;
  const engine::Vec3 at = text.transform().localPosition();
  text.transform().setLocalPosition({at.x, top - kMargin - text_height / 2, at.z});
  for (int i = 0; i < 2; ++i) {
    if (!logos[i]) continue;
    const engine::Vec3 p = logos[i]->transform().localPosition();
    logos[i]->transform().setLocalPosition({p.x, top - 28, p.z});
  }
}

}  // namespace

void EmailManager::LoadUserChat() {
  const std::string address = store().GetString(kAddressKey, "");
  if (!address.empty() && email_input) email_input->set_text(address);
  const int sent = store().GetInt(kCountKey, 0);
  for (int n = std::max(1, sent - kShownSends + 1); n <= sent; ++n) {
    show_bubble(Get_User_Message(n), true);
    const std::string answer = Get_Company_Message(n);
    if (!answer.empty()) show_bubble(answer, false);
  }
}

void EmailManager::show_bubble(const std::string& text, bool from_player) {
  engine::GameObject* sample = one_chat_sample.get();
  engine::GameObject* panel = chat_inner_panel.get();
  if (!sample || !panel) return;
  if (user_logo) user_logo->SetActive(from_player);
  if (company_logo) company_logo->SetActive(!from_player);
  if (text_filed) {
    text_filed->text = text;
    text_filed->alignment = from_player ? engine::TextAlign::Left : engine::TextAlign::Right;
    text_filed->verticalAlignment = engine::TextVerticalAlign::Top;
    engine::GameObject* logos[2] = {user_logo.get(), company_logo.get()};
    fit_bubble(*sample, *text_filed, logos);
  }
  if (auto* back = sample->GetComponent<engine::Image>()) back->color = from_player ? user_bubble_color : company_bubble_color;
  engine::GameObject& bubble = scene().Instantiate(*sample, std::nullopt, panel);
  bubble.name = from_player ? "user_bubble" : "company_bubble";
  bubble.transform().setLocalPosition({from_player ? -bubble_lean : bubble_lean, 0, 0});
  bubble.transform().setLocalScale({1, 1, 1});
  bubble.SetActive(true);
  if (empty_history_hint) empty_history_hint->SetActive(false);
}

bool EmailManager::IsValidEmail(const std::string& email) {
  bool matched = false;
  // A cap first: an address is at most 254 characters, and the matcher may throw or recurse
  // deeply on long input; either way the check fails.
  if (email.size() <= kMaxAddressLength) {
    try {
      static const std::regex pattern(kAddressPattern);
      matched = std::regex_match(email, pattern);
    } catch (const std::exception& error) {
      engine::log_warn("feedback: the address check failed ({}); the address is refused", error.what());
      matched = false;
    }
  }
  if (matched) {
    store().SetString(kAddressKey, email);
    return true;
  }
  // The field changes under the player's eyes: say why.
  const std::string stored = store().GetString(kAddressKey, "");
  if (email_input) email_input->set_text(stored);
  show_status(stored.empty() ? kBadAddressText : kAddressPutBackText, true);
  return false;
}

void EmailManager::SendEmail() {
  if (sending() || !email_input || !message_input || !subject_drop_down) return;
  if (subject_drop_down->options.empty()) return;  // nothing to choose a subject from
  user_e_mail = email_input->text();
  Message = message_input->text();
  subject_mail = subject_drop_down->selected_text();
  if (Message.empty() || user_e_mail.empty() || subject_mail == kSubjectPrompt || !IsValidEmail(user_e_mail)) return;

  engine::Services& services = scene().runtime().services();
  if (!services.mail || !services.settings) {
    finish_send({false, "mail is not available in this game"});
    return;
  }
  const engine::Settings& settings = *services.settings;
  engine::MailMessage mail;
  // From the support account the server knows; the player is where answers go.
  mail.from = settings.mail().sender;
  mail.reply_to = user_e_mail;
  mail.to = settings.mail().recipient;
  mail.subject = subject_mail;
  // The build goes last, so support knows which version a report is about.
  mail.body = settings.game_title() + "  ---  " + user_e_mail + "   ---   " + Message + "   ---   " +
              engine::version_line("threetables");
  delivery_ = services.mail->send(engine::SmtpConfig::from(settings), std::move(mail));
  hold_send_button(true);
  show_status("Sending your message...", false);
}

// The result arrives here, on the frame loop.
void EmailManager::Update() {
  if (!delivery_ || !delivery_->done()) return;
  const engine::MailResult result = delivery_->result();
  delivery_.reset();
  finish_send(result);
}

// While a message is on its way the button is greyed and takes no press.
void EmailManager::hold_send_button(bool held) {
  if (!send_button) return;
  send_button->interactable = !held;
  if (auto* image = send_button->GetComponent<engine::Image>()) image->color.a = held ? 0.45f : 1.0f;
}

void EmailManager::finish_send(const engine::MailResult& result) {
  hold_send_button(false);
  if (!result.sent) {
    // Nothing is saved and the form keeps what the player wrote.
    show_status("Your message was not sent: " + result.error + ".", true);
    return;
  }
  Save_User_Messages(Message);
  SaveChat();
  subject_drop_down->set_value(0);
  user_e_mail.clear();
  subject_mail.clear();
  Message.clear();
  if (email_input) email_input->set_text(store().GetString(kAddressKey, ""));
  show_status("Thank you! Your message was sent.", false);
}

void EmailManager::show_status(const std::string& text, bool error) {
  if (!status_txt) return;
  status_txt->text = text;
  status_txt->color = error ? error_color : status_color;
}

void EmailManager::Save_User_Messages(const std::string& message) {
  const int n = store().GetInt(kCountKey, 0) + 1;
  store().SetInt(kCountKey, n);
  store().SetString(kUserMessagePrefix + std::to_string(n), message);
}

void EmailManager::Save_Company_Messages() {
  store().SetString(kCompanyMessagePrefix + std::to_string(store().GetInt(kCountKey, 0)), company_answer_);
}

std::string EmailManager::Get_User_Message(int n) const { return store().GetString(kUserMessagePrefix + std::to_string(n), ""); }

std::string EmailManager::Get_Company_Message(int n) const {
  return store().GetString(kCompanyMessagePrefix + std::to_string(n), "");
}

void EmailManager::SaveChat() {
  show_bubble(Message, true);
  if (auto_answer_statements.empty()) return;  // no answers to pick from
  const int pick = engine::services().random->Range(0, static_cast<int>(auto_answer_statements.size()));
  company_answer_ = auto_answer_statements[static_cast<std::size_t>(pick)];
  show_bubble(company_answer_, false);
  Save_Company_Messages();
}

void EmailManager::OnValueChanged() {
  if (!char_limit_txt || !message_input) return;
  char_limit_txt->text = std::to_string(engine::utf8::length(message_input->text())) + "/" +
                         std::to_string(message_input->characterLimit);
}

}  // namespace game
