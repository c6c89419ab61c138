/*
 * Runs a drop-down whose open state is the list object's own active flag. Show builds a
 * full-screen blocker and one row per option, and Hide destroys them again; both a row's click and
 * the blocker's click end in Hide. The click actions hold a Ref to the dropdown and test it, since
 * they live on buttons that can outlast it.
 */
#include "platform/dropdown.h"

#include <algorithm>

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace engine {

namespace {

constexpr float kOutside = 4000;  // the blocker covers every screen

}  // namespace

void Dropdown::Awake() {
  if (Button* button = GetComponent<Button>()) {
    const Ref<Dropdown> self(this);
    button->AddListener([self] {
      if (self && self->interactable) self->Toggle();
    });
  }
  if (GameObject* open = list.get()) open->SetActive(false);
}

void Dropdown::OnDestroy() { Hide(); }

void Dropdown::SetValueWithoutNotify(int index) {
  const int last = static_cast<int>(options.size()) - 1;
  // With three options, index 7 becomes 2 and -1 becomes 0; with none the value is 0.
  value_ = last < 0 ? 0 : std::clamp(index, 0, last);
  RefreshShownValue();
}

void Dropdown::set_value(int index) {
  const int before = value_;
  SetValueWithoutNotify(index);
  // The actions run from a copy, so one may change the list. Each reads value_ when called, so a
  // later action sees a value set by an earlier one.
  if (value_ != before)
    for (const auto& action : std::vector(onValueChanged)) action(value_);
}

std::string Dropdown::selected_text() const {
  // The options can be replaced without the value being clamped again, so the index is checked
  // here.
  if (value_ < 0 || value_ >= static_cast<int>(options.size())) return {};
  return options[static_cast<std::size_t>(value_)];
}

void Dropdown::RefreshShownValue() {
  if (Text* caption = captionText.get()) caption->text = selected_text();
}

bool Dropdown::expanded() const {
  const GameObject* open = list.get();
  return open && open->activeSelf();
}

void Dropdown::Show() {
  GameObject* open = list.get();
  GameObject* row_template = itemTemplate.get();
  if (!open || !row_template || options.empty() || expanded()) return;
  Scene& s = scene();
  const Ref<Dropdown> self(this);

  // Behind the list and over everything else: a press there closes it.
  GameObject& blocker = s.CreateObject("dropdown_blocker", open->transform().parent());
  auto& cover = blocker.AddComponent<Image>();
  cover.size = {kOutside, kOutside};
  cover.color = {0, 0, 0, 0};
  blocker.AddComponent<Button>().AddListener([self] {
    if (self) self->Hide();
  });
  blocker.transform().SetSiblingIndex(open->transform().GetSiblingIndex());
  blocker_ = blocker;

  const float height = itemHeight * static_cast<float>(options.size());
  if (Image* panel = open->GetComponent<Image>()) panel->size.y = height;
  const Image* own = GetComponent<Image>();
  const float below = own ? -own->size.y / 2 : 0;
  const Vec3 at = open->transform().position();
  // Puts the panel's top edge on the dropdown's bottom edge. For a dropdown 40 high at y 0 with
  // three rows of 40, the centre lands at 0 - 20 - 60 = -80.
  open->transform().setPosition({at.x, transform().position().y + below - height / 2, at.z});
  for (std::size_t i = 0; i < options.size(); ++i) {
    GameObject& row = s.Instantiate(*row_template, std::nullopt, open);
    row.name = row_template->name + "_" + std::to_string(i);
    // Rows run downwards from the panel's top: three rows of 40 sit at 40, 0 and -40.
    row.transform().setLocalPosition({0, height / 2 - (static_cast<float>(i) + 0.5f) * itemHeight, 0});
    if (Text* label = row.GetComponentInChildren<Text>(true)) label->text = options[i];
    if (Image* back = row.GetComponent<Image>(); back && static_cast<int>(i) == value_) back->color.a *= 0.6f;
    const int index = static_cast<int>(i);
    if (Button* choose = row.GetComponent<Button>()) {
      choose->onClick.clear();
      choose->AddListener([self, index] {
        if (!self) return;
        self->set_value(index);
        self->Hide();
      });
    }
    // Copies of the inactive template are switched on only once their text and action are set.
    row.SetActive(true);
    rows_.emplace_back(row);
  }
  open->SetActive(true);
}

// May run when nothing is open or parts are already gone: each Ref is tested, and the records are
// emptied so a second call destroys nothing twice.
void Dropdown::Hide() {
  for (auto& row : rows_)
    if (GameObject* r = row.get()) r->scene().Destroy(*r);
  rows_.clear();
  if (GameObject* cover = blocker_.get()) cover->scene().Destroy(*cover);
  blocker_.reset();
  if (GameObject* open = list.get()) open->SetActive(false);
}

}  // namespace engine
