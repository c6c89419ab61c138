/*
 * Builds the feedback form on its own canvas: a column of inputs on the left, the message history
 * on the right and a dimmed screen behind. One EmailManager on the panel is the centre of it. The
 * builders make the texts, boxes and templates and hand them to the manager, and the typing and
 * sending events call back into it. Places and heights that depend on the text size come from
 * Column, so both halves follow the same setting. The subject list is made after the rest because
 * later objects are drawn over earlier ones, and the form is switched off at the end.
 */
#include "scenes/feedback_form_prefab.h"

#include <array>
#include <string>

#include "platform/canvas.h"
#include "platform/dropdown.h"
#include "platform/input_field.h"
#include "platform/rect_mask.h"
#include "platform/scroll_view.h"
#include "scenes/ui_prefabs.h"
#include "support/email_manager.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Scene;

// ---------------------------------------------------------------------------------------
// Layout (pixels of the 1280x720 canvas, origin at the centre, y up)

constexpr int kSortingOrder = 65;  // over the settings dialog
// Below the screens' top bar (its lower edge at y = 280), down to the window's bottom.
constexpr float kPanelW = 1080, kPanelH = 620, kPanelY = -44;
// Heights from here on count from the panel's centre, which is itself at -44 on the canvas: the
// title at 268 appears at 224.
constexpr float kTitleY = 268;
// The form's column spans x from -505 to -25 and the history from 30 to 500, inside a panel that
// reaches from -540 to 540.
constexpr float kFormX = -265, kFormW = 480;
constexpr float kHistoryX = 265, kHistoryW = 470;  // its label under the title
constexpr float kBubbleW = 430;
constexpr int kMessageLimit = 200;
constexpr int kAddressLimit = 254;

const engine::Color kDim{0, 0, 0, 0.6f};
const engine::Color kLabel{0.35f, 0.22f, 0.12f, 1};
const engine::Color kInk{0.12f, 0.1f, 0.08f, 1};
const engine::Color kHint{0.55f, 0.52f, 0.48f, 1};
const engine::Color kWhite{1, 1, 1, 1};

// The first entry is the manager's prompt and not a subject, so it has to stay at index 0 and keep
// using the manager's constant.
const std::array<const char*, 6> kSubjects = {EmailManager::kSubjectPrompt, "Bug report",       "Question",
                                              "Suggestion",               "Purchase problem", "Other"};
const std::array<const char*, 4> kAutoAnswers = {
    "Thank you for your message! Our team will read it and answer you by e-mail soon.",
    "Thanks for writing to us. We read every message and reply as fast as we can.",
    "We have your message. Thank you for helping us make the restaurants better!",
    "Got it! Someone from the kitchen crew will get back to you by e-mail.",
};

// Heights and places of the form's column (at 100 % text and at 150 %: taller boxes for
// larger letters), from the top.
struct Column {
  // Rows are placed by hand, not stacked, so a changed height means checking its neighbours. At
  // normal text the e-mail box spans 169 to 219, and its label, 26 high around 234, begins at 221.
  explicit Column(const Scene& s) : size(s) {}
  ui::TextSize size;
  float input_h() const { return size(50, 58); }
  float email_label() const { return size(232, 240); }
  float email() const { return size(194, 196); }
  float subject_label() const { return size(144, 140); }
  float subject() const { return size(106, 96); }
  float message_label() const { return size(56, 40); }
  float message() const { return size(-40, -50); }
  float message_h() const { return size(160, 140); }
  float counter() const { return size(-134, -138); }
  // At large text the status is 90 high and ends at -196 - 45 = -241, just where the send button
  // begins (-270 + 29). There is no room to spare there.
  float status() const { return size(-182, -196); }
  float send() const { return size(-262, -270); }
  // The history ends at -270 at both text sizes (-35 - 235 and -50 - 220); large text takes the
  // space from the top, for the label.
  float history() const { return size(-35, -50); }
  float history_h() const { return size(470, 440); }
};

engine::Text& label(Scene& s, const std::string& name, GameObject& parent, float x, float y, float w, const std::string& text,
                    float size = 20) {
  engine::Text& t = ui::text(s, name, parent, {x, y + 2, w, 26}, text, size);  // clear of the box under it
  t.alignment = engine::TextAlign::Left;
  t.color = kLabel;
  return t;
}

// A box to type into, with its text, a grey hint while it is empty and a character limit.
engine::InputField& text_box(Scene& s, const std::string& name, GameObject& parent, ui::Box box, const std::string& hint,
                             int limit, bool multi_line) {
  // The image is the box that takes the press; the text and the hint are its children with one
  // shared inner area, so the hint lies exactly where typing starts.
  engine::Image& back = ui::image(s, name, parent, box, "feedback_input_box", kWhite, true);
  auto& field = back.gameObject().AddComponent<engine::InputField>();
  field.characterLimit = limit;
  // Its texts keep inside the box: a taller box gives large text its room.
  const ui::Box inner{0, 0, box.w - 28, box.h - 18};
  engine::Text& text = ui::text(s, name + "_text", back.gameObject(), inner, "", multi_line ? 19 : 21);
  // Set after ui::text, so the height is that of the inner box whatever ui::text made of it for
  // the text size.
  text.size.y = inner.h;
  text.alignment = engine::TextAlign::Left;
  text.color = kInk;
  text.wrap = multi_line;
  // A long message fills the box from the top down; a single line keeps the alignment ui::text
  // gave it.
  if (multi_line) text.verticalAlignment = engine::TextVerticalAlign::Top;
  field.textComponent = text;
  engine::Text& shown_hint = ui::text(s, name + "_hint", back.gameObject(), inner, hint, multi_line ? 18 : 20);
  shown_hint.size.y = inner.h;
  shown_hint.alignment = engine::TextAlign::Left;
  shown_hint.color = kHint;
  if (multi_line) shown_hint.verticalAlignment = engine::TextVerticalAlign::Top;
  field.placeholder = shown_hint.gameObject();
  return field;
}

// The closed box goes into `form`, the open list and its row template into `list_parent`. Call it
// after the other parts of the form are made, or they cover the open list.
engine::Dropdown& subject_chooser(Scene& s, GameObject& form, GameObject& list_parent, ui::Box box) {
  engine::Image& back = ui::image(s, "subject_drop_down", form, box, "feedback_input_box", kWhite, true);
  back.gameObject().AddComponent<engine::Button>();
  auto& dropdown = back.gameObject().AddComponent<engine::Dropdown>();
  for (const char* subject : kSubjects) dropdown.options.emplace_back(subject);
  // Shifted left and narrowed to stay clear of the arrow: in a box 480 wide the caption ends at
  // -20 + 206 = 186 and the arrow begins at 214 - 14 = 200.
  engine::Text& caption = ui::text(s, "subject_caption", back.gameObject(), {-20, 0, box.w - 68, box.h - 12}, "", 21);
  caption.size.y = box.h - 12;
  caption.alignment = engine::TextAlign::Left;
  caption.color = kInk;
  dropdown.captionText = caption;
  ui::image(s, "subject_arrow", back.gameObject(), {box.w / 2 - 26, 0, 28, 28}, "feedback_dropdown_arrow");

  // The open list lies over the form, so it is made after everything else of it.
  const float row_height = ui::TextSize(s)(44, 56);
  engine::Image& list = ui::image(s, "subject_list", list_parent, {box.x, 0, box.w, row_height}, "feedback_list_panel", kWhite, true);
  dropdown.list = list.gameObject();
  // The row is 4 lower than itemHeight, which leaves a thin gap between rows set that far apart.
  // It is a template and is switched off below.
  engine::Image& row = ui::image(s, "subject_option", list_parent, {0, 0, box.w - 8, row_height - 4}, "feedback_list_row", kWhite, true);
  row.gameObject().AddComponent<engine::Button>();
  engine::Text& row_text = ui::text(s, "subject_option_text", row.gameObject(), {0, 0, box.w - 40, row_height - 8}, "", 20);
  row_text.size.y = row_height - 8;
  row_text.alignment = engine::TextAlign::Left;
  row_text.color = kInk;
  row.gameObject().SetActive(false);
  dropdown.itemTemplate = row.gameObject();
  dropdown.itemHeight = row_height;
  return dropdown;
}

// The chat history: a scrolling list clipped to its panel, and the template of one bubble.
void history(Scene& s, GameObject& form, EmailManager& manager) {
  // Reads the same Column as the form, so the history's height follows the text size along with
  // the inputs.
  const Column column(s);
  const float y = column.history(), h = column.history_h();
  label(s, "history_label", form, kHistoryX, y + h / 2 + 24, kHistoryW, "Your messages");
  engine::Image& view = ui::image(s, "chat_view", form, {kHistoryX, y, kHistoryW, h}, "feedback_history_panel", kWhite, true);
  // Belongs to the view and not to the scrolled content, so it keeps its place and is not among
  // the bubbles.
  engine::Text& empty = ui::text(s, "chat_empty_hint", view.gameObject(), {0, h / 2 - 40, kHistoryW - 40, 30},
                                 "Messages you send appear here.", 18);
  empty.color = kHint;
  manager.empty_history_hint = empty.gameObject();
  view.gameObject().AddComponent<engine::RectMask>();
  auto& scroll = view.gameObject().AddComponent<engine::ScrollView>();
  GameObject& inner = ui::group(s, "chat_inner_panel", view.gameObject());
  scroll.content = inner;
  manager.chat_inner_panel = inner;

  // The sample is made in the form, outside the clipped view, and stays inactive; it is a pattern
  // for bubbles and not a message.
  engine::Image& bubble = ui::image(s, "one_chat_sample", form, {0, 0, kBubbleW, 80}, "feedback_bubble");
  GameObject& sample = bubble.gameObject();
  manager.user_logo = ui::image(s, "user_logo", sample, {-kBubbleW / 2 + 26, 0, 38, 38}, "feedback_user_logo").gameObject();
  manager.company_logo = ui::image(s, "company_logo", sample, {kBubbleW / 2 - 26, 0, 38, 38}, "feedback_company_logo").gameObject();
  // The text is 310 wide, from -155 to 155, and the logos' inner edges are at -170 and 170, so 15
  // is left on either side.
  engine::Text& text = ui::text(s, "text_filed", sample, {0, 0, kBubbleW - 120, 40}, "", 17);
  text.color = kInk;
  manager.text_filed = text;
  manager.one_chat_sample = sample;
  // How far a bubble may move from the centre and still keep the scroll padding at the panel's
  // edge: (470 - 430) / 2 = 20, less the padding. A wider bubble lowers it.
  manager.bubble_lean = (kHistoryW - kBubbleW) / 2 - scroll.padding;
  sample.SetActive(false);
}

}  // namespace

GameObject& build_feedback_form(Scene& scene, std::function<void()> close, std::function<void()> open) {
  GameObject& root = scene.CreateObject("FeedbackCanvas");
  root.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  // Takes presses over the whole canvas, so the screen behind the form does not react while it is
  // open.
  ui::image(scene, "feedback_dim", root, {0, 0, 1280, 720}, "settings_dim", kDim, true);
  GameObject& form =
      ui::image(scene, "feedback_panel", root, {0, kPanelY, kPanelW, kPanelH}, "dialog_panel", kWhite, true).gameObject();
  auto& manager = form.AddComponent<EmailManager>();
  for (const char* answer : kAutoAnswers) manager.auto_answer_statements.emplace_back(answer);
  // The actions below hold this Ref and test it, so a call that comes after the manager is gone
  // does nothing.
  const engine::Ref<EmailManager> manager_ref(manager);

  ui::text(scene, "feedback_title", form, {0, kTitleY, 600, 50}, "FEEDBACK", 38).color = kLabel;
  ui::button(scene, "feedback_close", form, {kPanelW / 2 - 44, kTitleY, 56, 56}, "", "settings_close", std::move(close));

  const Column column(scene);
  label(scene, "email_label", form, kFormX, column.email_label(), kFormW, "Your e-mail");
  manager.email_input = text_box(scene, "email_input", form, {kFormX, column.email(), kFormW, column.input_h()},
                                 "name@example.com", kAddressLimit, false);
  label(scene, "subject_label", form, kFormX, column.subject_label(), kFormW, "Subject");
  label(scene, "message_label", form, kFormX, column.message_label(), kFormW, "Message");
  engine::InputField& message = text_box(scene, "message_input", form, {kFormX, column.message(), kFormW, column.message_h()},
                                         "Tell us what you think", kMessageLimit, true);
  // The new text is ignored here, because OnValueChanged takes no argument. The manager gets its
  // own link to the field below.
  message.onValueChanged.push_back([manager_ref](const std::string&) {
    if (manager_ref) manager_ref->OnValueChanged();
  });
  manager.message_input = message;
  // Starts from kMessageLimit, the limit the box was given, so the counter and the box cannot
  // disagree.
  engine::Text& counter = ui::text(scene, "char_limit_txt", form, {kFormX, column.counter(), kFormW, 24},
                                   "0/" + std::to_string(kMessageLimit), 17);
  counter.alignment = engine::TextAlign::Right;
  counter.color = kHint;
  manager.char_limit_txt = counter;
  engine::Text& status = ui::text(scene, "feedback_status", form, {kFormX, column.status(), kFormW, 52}, "", 17);
  // Set after ui::text, which was asked for a height of 52.
  status.size.y = column.size.larger(52, 90);  // three lines at large text
  manager.status_txt = status;
  manager.send_button = ui::button(scene, "send_button", form, {kFormX, column.send(), 220, 58}, "SEND", "button_green", [manager_ref] {
    if (manager_ref) manager_ref->SendEmail();
  });

  history(scene, form, manager);
  // Last, so the open list lies over the form.
  manager.subject_drop_down = subject_chooser(scene, form, form, {kFormX, column.subject(), kFormW, column.input_h()});
  // Its states worth a look: as it opens, and saying why an address was put back.
  ui::panel(form, "feedback_form", std::move(open),
            {{"as_opened", {}}, {"refused_address", [manager_ref] {
                                   // Called for what it shows in the form; the result is not used.
                                   if (manager_ref) manager_ref->IsValidEmail("bad@x");
                                 }}});
  // Switched off after everything is built and linked; the caller gets an inactive root to show
  // when it likes.
  root.SetActive(false);
  return root;
}

}  // namespace game
