// Text fields, drop-down lists and scrolling lists, driven through the pointer and typing as a
// person does.
#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/dropdown.h"
#include "platform/grid_layout.h"
#include "platform/image.h"
#include "platform/input_field.h"
#include "platform/rect_mask.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "platform/utf8.h"
#include "sim/driver.h"

namespace {

using engine::EditKey;
using engine::GameObject;
using engine::Scene;

// The scene builders below call this first and pass the returned root on as the parent of what
// they lay out, so the positions given to box() are offsets from the canvas.
GameObject& canvas(Scene& s) {
  GameObject& root = s.CreateObject("Canvas");
  root.AddComponent<engine::Canvas>();
  return root;
}

// Makes a named panel at an offset from its parent. The Image is returned rather than the object,
// so a caller can set raycastTarget in the same statement or go on through gameObject() to add a
// Button, a Dropdown or a mask.
engine::Image& box(Scene& s, const std::string& name, GameObject& parent, engine::Vec2 at, engine::Vec2 size) {
  GameObject& o = s.CreateObject(name, &parent);
  o.transform().setLocalPosition({at.x, at.y, 0});
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = "panel";
  image.size = size;
  return image;
}

// Builds a field from three objects: the panel that takes the press, a "_text" child that shows
// the content and a "_hint" child that shows while the field is idle and empty. A limit of 0
// leaves the length open, which is why "name" can take what the tests type while "short" stops at
// 5 characters.
engine::InputField& field(Scene& s, GameObject& parent, const std::string& name, float y, int limit) {
  GameObject& o = box(s, name, parent, {0, y}, {300, 40}).gameObject();
  auto& input = o.AddComponent<engine::InputField>();
  input.characterLimit = limit;
  input.textComponent = s.CreateObject(name + "_text", &o).AddComponent<engine::Text>();
  GameObject& hint = s.CreateObject(name + "_hint", &o);
  hint.AddComponent<engine::Text>().text = "type here";
  input.placeholder = hint;
  return input;
}

// Loads one screen with an unlimited field, a field of five characters and a plain panel that
// takes no text, so a press on the panel can end an edit.
class TextFields : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry ties a scene name to its builder. The builder must be added before load_scene()
    // asks for that name.
    driver.runtime().registry().add("fields", [](Scene& s) {
      GameObject& root = canvas(s);
      field(s, root, "name", 100, 0);
      field(s, root, "short", 0, 5);
      box(s, "elsewhere", root, {0, -200}, {200, 40});
    });
    driver.load_scene("fields");
    // The pointers are looked up once, after the load, and belong to the scene: a test that loads
    // a scene again would have to find them anew.
    name = driver.find("name")->GetComponent<engine::InputField>();
    limited = driver.find("short")->GetComponent<engine::InputField>();
    // Collects the reported texts in order, so a test can check how many reports were made as well
    // as the final content.
    name->onValueChanged.push_back([this](const std::string& text) { changes.push_back(text); });
  }
  // Reads what is drawn, which includes the caret mark "|" while the field has the focus; text()
  // returns the content without it.
  std::string shown(const engine::InputField& f) { return f.textComponent->text; }

  game::sim::Driver driver;
  engine::InputField* name = nullptr;
  engine::InputField* limited = nullptr;
  std::vector<std::string> changes;
};

TEST_F(TextFields, APressFocusesAFieldTypingGoesThereAndAPressElsewhereEndsIt) {
  // Text typed with no field focused is dropped rather than kept for the next one: the field still
  // ends up with exactly "Zoë!" after it is focused below.
  driver.type("lost");  // nothing focused
  EXPECT_EQ(name->text(), "");
  EXPECT_TRUE(driver.find("name_hint")->activeSelf());

  driver.tap(driver.find("name"));
  EXPECT_TRUE(name->isFocused());
  EXPECT_FALSE(driver.find("name_hint")->activeSelf()) << "the hint gives way to the caret";
  driver.type("Zoë");
  driver.type("!");
  EXPECT_EQ(name->text(), "Zoë!");
  EXPECT_EQ(shown(*name), "Zoë!|") << "the caret shows where the next character goes";
  // One report comes for a typed piece, not for a character: "Zoë" is three characters but a
  // single entry, and "!" adds the second.
  EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoë!"}));

  // The panel holds no field, so the press takes the focus away without giving it to another. The
  // text stays, the caret mark goes, and the "x" typed next is lost.
  driver.tap(driver.find("elsewhere"));
  EXPECT_FALSE(name->isFocused());
  EXPECT_EQ(shown(*name), "Zoë!");
  driver.type("x");
  EXPECT_EQ(name->text(), "Zoë!");

  driver.tap(driver.find("short"));
  EXPECT_TRUE(limited->isFocused());
  EXPECT_FALSE(name->isFocused());
}

// A fast typist (or a tool) may type and press within one frame: what was typed before a press
// belongs to the field that had the focus then, what comes after it to the new one.
TEST_F(TextFields, TypingAndPressesInOneFrameKeepTheirOrder) {
  driver.tap(driver.find("name"));
  // The point is worked out before anything is posted, so that the text and both pointer events
  // can be queued with no frame between them.
  const engine::Vec2 other = driver.screen_point_of(*driver.find("short"));
  engine::Scene& scene = driver.scene();
  scene.post_text("ab");
  scene.pointer().post(engine::PointerAction::Down, other);
  scene.pointer().post(engine::PointerAction::Up, other);
  scene.post_text("cd");
  // One frame handles the whole queue. If text were applied before presses, "name" would get
  // "abcd"; if presses came first, "short" would. The split into "ab" and "cd" shows that the
  // order of posting is kept across the two kinds of input.
  driver.step(1);
  EXPECT_EQ(name->text(), "ab");
  EXPECT_EQ(limited->text(), "cd");
}

// The caret counts characters, not bytes: after the first Backspace "añb" takes four bytes, yet
// the caret stands at 3.
TEST_F(TextFields, EditingKeysMoveAndDeleteWholeCharacters) {
  driver.tap(driver.find("name"));
  driver.type("añb€");
  struct Step {
    EditKey key;
    const char* text;
    std::size_t caret;
  };
  // The rows build on one another, starting from "añb€" with the caret at 4. Backspace removes the
  // three-byte "€", Left steps to 2, and the next Backspace takes out the whole "ñ". Backspace at
  // the start, and Delete and Right at the end, change nothing.
  const Step steps[] = {
      {EditKey::Backspace, "añb", 3}, {EditKey::Left, "añb", 2},      {EditKey::Backspace, "ab", 1},
      {EditKey::Home, "ab", 0},       {EditKey::Backspace, "ab", 0},  {EditKey::Delete, "b", 0},
      {EditKey::End, "b", 1},         {EditKey::Delete, "b", 1},      {EditKey::Right, "b", 1},
  };
  for (const Step& step : steps) {
    driver.press_key(step.key);
    EXPECT_EQ(name->text(), step.text) << static_cast<int>(step.key);
    EXPECT_EQ(name->caret(), step.caret) << static_cast<int>(step.key);
  }
  // Typing inserts at the caret instead of appending: from Home, "ñ" goes before the "b" and the
  // caret moves on behind it.
  driver.press_key(EditKey::Home);
  driver.type("ñ");
  EXPECT_EQ(shown(*name), "ñ|b");
}

TEST_F(TextFields, TheLimitCountsCharactersAndControlCharactersNeverGetIn) {
  driver.tap(driver.find("short"));
  // Carriage return, line feed, delete and the 0x01 byte are filtered out and do not use up the
  // limit, so four of the five places are taken afterwards.
  driver.type("ab\r\ncd\x7f\x01");
  EXPECT_EQ(limited->text(), "abcd");
  // One place is left, so "é" gets in and "fgh" is cut off. A limit counted in bytes would have
  // refused "é", which needs two.
  driver.type("éfgh");
  EXPECT_EQ(limited->text(), "abcdé") << "five characters, six bytes";
  // Text set from code is held to the same limit as typed text: nine digits become the first five.
  limited->set_text("123456789");
  EXPECT_EQ(limited->text(), "12345");
  // 0xff cannot occur in UTF-8, 0xc3 lacks its second byte and 0xe2 0x82 lacks its third. The "("
  // after 0xc3 must survive, since it is a character of its own and not part of the broken
  // sequence.
  EXPECT_EQ(engine::utf8::printable("ok\xff\xc3(bad\xe2\x82"), "ok(bad") << "broken sequences are dropped";
}

// A drop-down with three options and a row template.
void build_dropdown(Scene& s) {
  // The dropdown is wired by hand: a caption for the current option, a panel for the open list and
  // a row to copy for each option.
  GameObject& root = canvas(s);
  GameObject& o = box(s, "subject", root, {0, 200}, {300, 40}).gameObject();
  o.AddComponent<engine::Button>();
  auto& dropdown = o.AddComponent<engine::Dropdown>();
  dropdown.options = {"-- Pick one --", "Bug", "Idea"};
  dropdown.captionText = s.CreateObject("caption", &o).AddComponent<engine::Text>();
  GameObject& list = box(s, "subject_list", root, {0, 0}, {300, 10}).gameObject();
  dropdown.list = list;
  GameObject& row = box(s, "subject_row", root, {0, 0}, {300, 40}).gameObject();
  row.AddComponent<engine::Button>();
  s.CreateObject("subject_row_label", &row).AddComponent<engine::Text>();
  // The template is switched off so that it is not on the screen as a row itself; the copies made
  // from it are what the player sees when the list opens.
  row.SetActive(false);
  dropdown.itemTemplate = row;
  // Stands lower on the same canvas, to show whether presses get past the open list and whether
  // anything still blocks them once it has closed.
  box(s, "under_the_list", root, {0, 120}, {300, 40}).gameObject().AddComponent<engine::Button>();
}

TEST(Dropdowns, ARowChoosesItsOptionAndAPressOutsideClosesTheListUnchanged) {
  game::sim::Driver driver;
  driver.runtime().registry().add("dropdown", build_dropdown);
  driver.load_scene("dropdown");
  auto* dropdown = driver.find("subject")->GetComponent<engine::Dropdown>();
  // Records the reported choices, so that closing the list without choosing can be told apart from
  // choosing the same option again.
  std::vector<int> chosen;
  dropdown->onValueChanged.push_back([&](int v) { chosen.push_back(v); });
  EXPECT_EQ(dropdown->captionText->text, "-- Pick one --");

  ASSERT_TRUE(driver.press(driver.find("subject")));
  ASSERT_TRUE(dropdown->expanded());
  // Rows take the template's name plus the option's index, so "subject_row_2" stands for
  // options[2], "Idea".
  ASSERT_NE(driver.find("subject_row_2"), nullptr);
  EXPECT_EQ(driver.find("subject_row_2")->GetComponentInChildren<engine::Text>()->text, "Idea");
  // Taken before the row is pressed, so the later comparison shows whether that one press also
  // reached the button.
  const int under_clicks = driver.find("under_the_list")->GetComponent<engine::Button>()->click_count();
  ASSERT_TRUE(driver.press(driver.find("subject_row_2")));
  EXPECT_FALSE(dropdown->expanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(dropdown->captionText->text, "Idea");
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_EQ(driver.find("under_the_list")->GetComponent<engine::Button>()->click_count(), under_clicks)
      << "the list lies over what is below it";
  EXPECT_EQ(driver.find("subject_row_2"), nullptr) << "the rows go with the list";

  ASSERT_TRUE(driver.press(driver.find("subject")));
  // A point far to the left of the panels, which are 300 wide and centred. The press closes the
  // list, keeps the value at 2 and sends no report.
  driver.tap_at({40, 700});  // outside
  EXPECT_FALSE(dropdown->expanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(chosen.size(), 1u);
  EXPECT_TRUE(driver.press(driver.find("under_the_list"))) << "the blocker went with the list";

  // With no options left, index 1 points at nothing. The dropdown must cope with that: the press
  // opens no list and selected_text() gives an empty string instead of reading past the end.
  dropdown->options.clear();
  dropdown->set_value(1);
  driver.press(driver.find("subject"));
  EXPECT_FALSE(dropdown->expanded()) << "nothing to choose from: no list";
  EXPECT_EQ(dropdown->selected_text(), "");
}

// A 200-pixel view over entries 60 pixels tall.
void build_list(Scene& s) {
  GameObject& root = canvas(s);
  // Made first, so the list's entries lie over it.
  box(s, "below_view", root, {0, -150}, {300, 60}).gameObject().AddComponent<engine::Button>();
  GameObject& view = box(s, "view", root, {0, 0}, {300, 200}).gameObject();
  // The view has to take the pointer itself, because the entries made below do not: drags and the
  // wheel land on it.
  view.GetComponent<engine::Image>()->raycastTarget = true;
  view.AddComponent<engine::RectMask>();
  auto& scroll = view.AddComponent<engine::ScrollView>();
  scroll.padding = 10;
  scroll.spacing = 10;
  GameObject& content = s.CreateObject("content", &view);
  scroll.content = content;
  // Entries are all created at the same spot; the scroll view gives them their places in the
  // column.
  for (int i = 0; i < 2; ++i) box(s, "entry_" + std::to_string(i), content, {0, 0}, {280, 60}).raycastTarget = false;
  // An inactive entry, there to show that it is left out of the layout. Counted in, it would make
  // the content 3 * 60 + 2 * 10 + 20 = 220 tall, which is more than the view's 200.
  GameObject& hidden = box(s, "entry_hidden", content, {0, 0}, {280, 60}).gameObject();
  hidden.SetActive(false);
}

TEST(ScrollViews, EntriesStackFromTheTopFollowTheEndAndScrollNoFurtherThanTheirEnds) {
  game::sim::Driver driver;
  driver.runtime().registry().add("list", build_list);
  driver.load_scene("list");
  auto* scroll = driver.find("view")->GetComponent<engine::ScrollView>();
  const auto y = [&](const char* name) { return driver.find(name)->transform().localPosition().y; };
  // Positions are centres and the view reaches from 100 down to -100. The first entry sits under
  // the top padding by half its height, at 60; the second is one entry and one gap lower, at -10.
  EXPECT_FLOAT_EQ(y("entry_0"), 100 - 10 - 30);
  EXPECT_FLOAT_EQ(y("entry_1"), 100 - 10 - 60 - 10 - 30);
  // The content is 2 * 60 + 10 + 20 = 150 tall, less than the view's 200. The range is held at 0
  // instead of going to -50.
  EXPECT_FLOAT_EQ(scroll->max_scroll(), 0) << "two entries fit, the inactive one takes no room";

  // The copies go straight under the content object and are renamed, since find() looks them up by
  // name.
  for (int i = 2; i < 6; ++i) {
    GameObject& entry = driver.scene().Instantiate(*driver.find("entry_0"), std::nullopt, driver.find("content"));
    entry.name = "entry_" + std::to_string(i);
  }
  // This entry is made pressable so that the clipping can be tested further down: without a button
  // and a raycast target it would take no press whether clipped or not.
  driver.find("entry_3")->AddComponent<engine::Button>();
  driver.find("entry_3")->GetComponent<engine::Image>()->raycastTarget = true;
  driver.step(2);
  // Six entries, five gaps and the padding at both ends make 430, which is 230 more than the view
  // shows.
  EXPECT_FLOAT_EQ(scroll->max_scroll(), 6 * 60 + 5 * 10 + 20 - 200);
  EXPECT_FLOAT_EQ(scroll->scroll(), scroll->max_scroll()) << "the newest entry is in view";
  // Unscrolled, the sixth entry would be centred at 100 - 10 - 5 * 70 - 30 = -290. Scrolling by
  // 230 brings it to -60, its lower edge resting on the bottom padding.
  EXPECT_FLOAT_EQ(y("entry_5"), -100 + 10 + 30);

  // Dragging down brings the first entries back, and stops at the top.
  driver.drag_to_point(driver.find("view"), {640, 360 + 600});
  // The drag covers 600 pixels where 230 are enough, so this also checks that the scroll stops at
  // 0 and does not go negative.
  EXPECT_FLOAT_EQ(scroll->scroll(), 0);
  // entry_3 now lies outside the view, over the button below it: clipped away, it takes no press.
  EXPECT_FLOAT_EQ(y("entry_3"), -150);
  // At scroll 0 entry_3 spans -120 to -180, wholly under the view's edge at -100 and right over
  // the button. It was created later and would win the press if the mask did not count for hits.
  EXPECT_TRUE(driver.press(driver.find("below_view")));

  driver.scene().pointer().post_wheel(-2);  // towards the person: further down the list
  // The pointer is put over the view, because the wheel is meant for what lies under it. Both
  // events are handled in the single frame that follows.
  driver.scene().pointer().post(engine::PointerAction::Move, {640, 360});
  driver.step(1);
  // Two notches move two steps. This holds while two steps stay under the 230 of scroll range;
  // beyond that the result would be held at the end.
  EXPECT_FLOAT_EQ(scroll->scroll(), 2 * scroll->wheelStep);
}

// A grid of cards keeps its own arrangement: the view moves it as a whole.
TEST(ScrollViews, AGridMovesAsAWholeFromItsTopToItsEnd) {
  game::sim::Driver driver;
  driver.runtime().registry().add("grid", [](Scene& s) {
    GameObject& root = canvas(s);
    GameObject& view = box(s, "view", root, {0, 0}, {300, 200}).gameObject();
    view.GetComponent<engine::Image>()->raycastTarget = true;
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollView>();
    // Without stacking, the view leaves the cards to the GridLayout and moves their parent.
    // Following the end is off too, so the grid starts at its top.
    scroll.stackEntries = false;
    scroll.followEnd = false;
    scroll.padding = 10;
    GameObject& cards = s.CreateObject("cards", &view);
    auto& grid = cards.AddComponent<engine::GridLayout>();
    grid.columns = 2;
    grid.cell = {140, 60};
    grid.spacing = {10, 10};
    scroll.content = cards;
    for (int i = 0; i < 6; ++i) box(s, "card_" + std::to_string(i), cards, {0, 0}, {140, 60}).raycastTarget = false;
  });
  driver.load_scene("grid");
  driver.step(1);
  auto* scroll = driver.find("view")->GetComponent<engine::ScrollView>();
  // A card's position is relative to the grid and the grid's is relative to the view, so the two
  // are added. The 30 is half a card's height and turns the centre into the top edge.
  const auto top_of = [&](const char* name) {
    const GameObject& card = *driver.find(name);
    return card.transform().localPosition().y + driver.find("cards")->transform().localPosition().y + 30;
  };
  // Six cards in two columns give three rows: 180 for the cards, 20 for the gaps and 20 for the
  // padding, 220 in all.
  EXPECT_FLOAT_EQ(scroll->content_height(), 3 * 60 + 2 * 10 + 20);
  EXPECT_FLOAT_EQ(top_of("card_0"), 100 - 10) << "the first row at the top";
  EXPECT_FLOAT_EQ(top_of("card_1"), 100 - 10);
  // Two cells of 140 with a gap of 10 are centred around 0, so the columns stand half of 150 to
  // each side.
  EXPECT_FLOAT_EQ(driver.find("card_1")->transform().localPosition().x, 75) << "the grid's columns are kept";
  scroll->ScrollToEnd();
  // card_4 opens the third row. Its top less the height of 60 is the row's lower edge, which must
  // rest 10 above the view's bottom at -100. No frame is stepped, so ScrollToEnd() has to move the
  // grid at once.
  EXPECT_FLOAT_EQ(top_of("card_4") - 60, -100 + 10) << "the last row at the bottom";
}

// The dialog is made after the button and so lies over it, with the same centre. Scaled to zero it
// shrinks to that one point, which is where a press on the button lands.
TEST(PointerHits, APanelHiddenAtScaleZeroTakesNoPressAtItsCentre) {
  game::sim::Driver driver;
  driver.runtime().registry().add("hidden", [](Scene& s) {
    GameObject& root = canvas(s);
    box(s, "button", root, {0, 0}, {200, 80}).gameObject().AddComponent<engine::Button>();
    engine::Image& dialog = box(s, "dialog", root, {0, 0}, {600, 400});
    dialog.raycastTarget = true;
    dialog.transform().setLocalScale({0, 0, 1});
  });
  driver.load_scene("hidden");
  EXPECT_TRUE(driver.press(driver.find("button")));
}

}  // namespace
