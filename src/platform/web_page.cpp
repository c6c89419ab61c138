/*
 * Tries the runtime's browser first and falls back to an on-screen notice. The fallback copies the
 * address to the clipboard, logs a warning, then shows the notice with wording that depends on
 * whether the copy worked. The notice is built on first use in a scene and afterwards hidden and
 * reused, closing by its button or by its own timer.
 */
#include "platform/web_page.h"

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/clipboard.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/panel.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace engine {

namespace {

constexpr Vec2 kPanelSize{900, 280};
constexpr float kPanelY = 40;
const Color kInk{0.16f, 0.1f, 0.06f, 1};
const Color kAddressInk{0.1f, 0.25f, 0.55f, 1};

GameObject& child(Scene& scene, const char* name, GameObject& parent, Vec3 at) {
  GameObject& o = scene.CreateObject(name, &parent);
  o.transform().setLocalPosition(at);
  return o;
}

Text& line(Scene& scene, const char* name, GameObject& parent, float y, Vec2 size, float font, Color color) {
  auto& text = child(scene, name, parent, {0, y, 0}).AddComponent<Text>();
  text.size = size;
  text.fontSize = font;
  text.color = color;
  return text;
}

WebPageNotice& build(Scene& scene) {
  GameObject& root = scene.CreateObject("web_page_notice");
  root.AddComponent<Canvas>().sortingOrder = WebPageNotice::kSortingOrder;
  auto& notice = root.AddComponent<WebPageNotice>();
  GameObject& panel = child(scene, "web_page_notice_panel", root, {0, kPanelY, 0});
  auto& back = panel.AddComponent<Image>();
  back.sprite = "dialog_panel";
  back.size = kPanelSize;
  back.raycastTarget = true;
  panel.AddComponent<Panel>().name = "web_page_notice";
  line(scene, "web_page_notice_title", panel, 100, {820, 44}, 30, kInk).text = WebPageNotice::kTitle;
  // These two texts are kept because Show rewrites them for each address; the title is set once
  // here.
  notice.body = line(scene, "web_page_notice_body", panel, 48, {820, 56}, 20, kInk);
  // Two lines: a long address breaks where it must.
  notice.address = line(scene, "web_page_notice_address", panel, -12, {820, 56}, 20, kAddressInk);
  GameObject& ok = child(scene, "web_page_notice_ok", panel, {0, -98, 0});
  auto& ok_back = ok.AddComponent<Image>();
  ok_back.sprite = "button_green";
  ok_back.size = {160, 52};
  ok_back.raycastTarget = true;
  // The listener holds a Ref and tests it, so a click does nothing if the notice no longer exists.
  const Ref<WebPageNotice> self(notice);
  ok.AddComponent<Button>().AddListener([self] {
    if (self) self->Close();
  });
  line(scene, "web_page_notice_ok_label", ok, 0, {160, 52}, 26, kInk).text = "OK";
  return notice;
}

}  // namespace

WebPageNotice& WebPageNotice::Show(Scene& scene, std::string_view url, bool on_clipboard) {
  // Close only deactivates the object, so the search has to include inactive ones, or each new
  // address would build another notice.
  WebPageNotice* notice = scene.FindObjectOfType<WebPageNotice>(true);
  if (!notice) notice = &build(scene);
  notice->gameObject().SetActive(true);
  // Restarts the countdown, so an address that replaces another after 10 seconds still gets the
  // full 12.
  notice->shown_for_ = 0;
  if (notice->body) notice->body->text = on_clipboard ? kBody : kNoClipboardBody;
  if (notice->address) notice->address->text = std::string(url);
  return *notice;
}

void WebPageNotice::Update() {
  shown_for_ += scene().realDeltaTime();
  if (shown_for_ >= kShownSeconds) Close();
}

void WebPageNotice::Close() { gameObject().SetActive(false); }

void report_unopened_web_page(std::string_view url) {
  Runtime* runtime = Runtime::current();
  if (!runtime) return;
  Clipboard* clipboard = runtime->services().clipboard.get();
  // Without a clipboard, or when the copy fails, this is false and the player is asked to type the
  // address.
  const bool on_clipboard = clipboard && clipboard->set_text(url);
  log_warn("web page {} did not open; the player is told{}", url, on_clipboard ? " and it is on the clipboard" : "");
  // With no current scene, the log line and the clipboard are all that remains of the report.
  if (Scene* scene = runtime->scene()) WebPageNotice::Show(*scene, url, on_clipboard);
}

bool open_web_page(std::string_view url) {
  Runtime* runtime = Runtime::current();
  Browser* browser = runtime ? runtime->services().browser.get() : nullptr;
  if (browser && browser->Open(url)) return true;
  // Only a missing browser is logged here, since the report below logs the address for both cases.
  // Without a runtime that report returns at once, leaving this line as the only trace.
  if (!browser) log_warn("web page {} not opened: this runtime has no browser", url);
  report_unopened_web_page(url);
  return false;
}

}  // namespace engine
