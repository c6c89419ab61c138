/*
 * Turns a message into mail text, hands it to libcurl and translates the outcome into a sentence
 * for the person. send_mail does this in the calling thread: it composes and checks first, so a
 * bad address or a missing password ends the send before a connection is opened. MailOutbox runs
 * the same function on one thread per send. All its workers share one cancel flag, which libcurl's
 * progress callback polls, and each result is published through an atomic flag in its Delivery.
 */
#include "platform/mail.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <random>

#include "platform/log.h"
#include "platform/settings.h"

namespace engine {

namespace {

constexpr std::size_t kMaxAddress = 254;
constexpr std::size_t kMaxLine = 998;

// The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and count as
// control characters. Tab counts as one here, and encoded_body makes its own exception for it.
bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

std::string base64(std::string_view data) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < data.size(); i += 3) {
    const auto byte = [&](std::size_t k) { return k < data.size() ? static_cast<unsigned char>(data[k]) : 0u; };
    // Three bytes form 24 bits, read back as four 6-bit indexes. Missing bytes count as zero and
    // their places become '='. The single byte "M" gives 0x4D0000 and so "TQ==".
    const unsigned chunk = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
    out += kAlphabet[(chunk >> 18) & 63];
    out += kAlphabet[(chunk >> 12) & 63];
    out += i + 1 < data.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
    out += i + 2 < data.size() ? kAlphabet[chunk & 63] : '=';
  }
  return out;
}

bool is_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A subject outside ASCII goes as encoded words of at most 45 bytes, cut between characters.
std::string encoded_subject(std::string_view subject) {
  if (is_ascii(subject)) return std::string(subject);
  std::string out;
  std::size_t start = 0;
  while (start < subject.size()) {
    // 45 bytes become 60 base64 characters. With the 12 around them a word is 72 long, under the
    // limit of 75 for an encoded word. The end then moves back while it points at a UTF-8
    // continuation byte.
    std::size_t end = std::min(subject.size(), start + 45);
    while (end < subject.size() && (static_cast<unsigned char>(subject[end]) & 0xC0) == 0x80) --end;
    // A line break followed by a space continues the same header, so the words stay one subject.
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + base64(subject.substr(start, end - start)) + "?=";
    start = end;
  }
  return out;
}

// The body with CRLF line ends; base64 when it is not short-lined ASCII.
std::string encoded_body(std::string_view body, std::string& encoding) {
  std::string lines;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\r') {
      if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
      lines += "\r\n";
    } else if (body[i] == '\n') {
      lines += "\r\n";
    } else {
      lines += body[i];
    }
  }
  bool plain = is_ascii(lines);
  std::size_t line_start = 0;
  // Every '\r' in `lines` now has its '\n', so a line ends at '\r' and the next begins two further
  // on. The loop runs to i == size to measure a last line without a line end. A line of 998
  // characters is still plain, one of 999 is not.
  for (std::size_t i = 0; plain && i <= lines.size(); ++i) {
    if (i == lines.size() || lines[i] == '\r') {
      plain = i - line_start <= kMaxLine;
      line_start = i + 2;
      ++i;
    } else if (is_control(lines[i]) && lines[i] != '\t') {
      plain = false;
    }
  }
  if (plain) {
    encoding = "7bit";
    return lines + "\r\n";
  }
  encoding = "base64";
  const std::string coded = base64(lines);
  std::string wrapped;
  // Base64 lines hold 76 characters, the most MIME allows.
  for (std::size_t i = 0; i < coded.size(); i += 76) wrapped += coded.substr(i, 76) + "\r\n";
  return wrapped;
}

std::string rfc5322_date() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // gmtime_r fills a local struct. Sends can overlap on several workers, and gmtime would share
  // one buffer between them.
  gmtime_r(&now, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
  return text;
}

std::string message_id(std::string_view from) {
  std::random_device device;
  std::mt19937_64 random(device());
  char unique[40];
  std::snprintf(unique, sizeof unique, "%016llx%016llx", static_cast<unsigned long long>(random()),
                static_cast<unsigned long long>(random()));
  const auto at = from.find('@');
  return "<" + std::string(unique) + "@" + std::string(at == std::string_view::npos ? "localhost" : from.substr(at + 1)) + ">";
}

struct Upload {
  std::string_view data;
  std::size_t offset = 0;
};

// libcurl calls this repeatedly, and the offset carries the progress from call to call. Once the
// text is used up it returns 0, which tells libcurl that the message is complete.
std::size_t read_upload(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* upload = static_cast<Upload*>(user);
  const std::size_t room = size * count;
  const std::size_t n = std::min(room, upload->data.size() - upload->offset);
  std::memcpy(buffer, upload->data.data() + upload->offset, n);
  upload->offset += n;
  return n;
}

// A nonzero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, which describe_failure
// reports as a stopped send. A null flag means the send cannot be cancelled.
int check_cancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* cancel = static_cast<const std::atomic<bool>*>(user);
  return cancel && cancel->load() ? 1 : 0;
}

std::string seconds_text(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", seconds);
  return text;
}

// Which of the two timeouts ended a send that timed out: the total one cannot have fired
// before its time was up, so an earlier end was the connect timeout.
std::string timeout_that_fired(const SmtpConfig& config, double elapsed_seconds) {
  // Allows for a timer that ends slightly early. With a total of 30 s, an end at 29.8 s still
  // counts as the total timeout, while one at 10 s is put down to the connect timeout.
  constexpr double kSlackSeconds = 0.25;
  if (elapsed_seconds + kSlackSeconds < config.total_timeout_seconds)
    return "the connect timeout, " + seconds_text(config.connect_timeout_seconds) + " (mail.connect_timeout_seconds)";
  return "the total timeout, " + seconds_text(config.total_timeout_seconds) + " (mail.total_timeout_seconds)";
}

// What a person can act on, for each way a send fails.
std::string describe_failure(CURLcode code, const SmtpConfig& config, const char* detail, double elapsed_seconds) {
  const std::string server = config.host + ":" + std::to_string(config.port);
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return "the mail server " + config.host + " was not found";
    case CURLE_COULDNT_CONNECT: return "the mail server " + server + " cannot be reached";
    case CURLE_OPERATION_TIMEDOUT:
      return "the mail server " + server + " did not answer in time (" + timeout_that_fired(config, elapsed_seconds) + ")";
    case CURLE_USE_SSL_FAILED:
      return "the mail server " + server + " offers no encrypted connection (STARTTLS); nothing was sent";
    case CURLE_PEER_FAILED_VERIFICATION:
      return "the mail server " + server + " could not prove who it is (its certificate is not trusted)";
    case CURLE_SSL_CACERT_BADFILE: return "the trusted certificates file " + config.ca_file.string() + " cannot be read";
    case CURLE_SSL_CONNECT_ERROR: return "the encrypted connection to the mail server " + server + " failed";
    case CURLE_LOGIN_DENIED: return "the mail server refused the login of the account " + config.user;
    case CURLE_ABORTED_BY_CALLBACK: return "sending was stopped";
    default: break;
  }
  // Only codes without a sentence of their own get libcurl's wording, plus the error buffer when
  // it holds something.
  std::string text = "the mail server " + server + " did not take the message (" + curl_easy_strerror(code);
  if (detail && *detail) text += ": " + std::string(detail);
  return text + ")";
}

// Never yields 0, which libcurl takes as its default connect timeout or as no total limit. A
// setting of 0 becomes 1 ms, and 10 becomes 10000.
long milliseconds(double seconds) { return static_cast<long>(std::lround(std::max(seconds, 0.001) * 1000.0)); }

void init_curl_once() {
  // The static runs the global start-up once, even when several threads arrive together. A failure
  // is logged on each call.
  static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (init != CURLE_OK) log_error("mail: libcurl cannot start: {}", curl_easy_strerror(init));
}

}  // namespace

SmtpConfig SmtpConfig::from(const Settings& settings) {
  const MailSettings& mail = settings.mail();
  SmtpConfig config;
  config.host = mail.host;
  config.port = mail.port;
  config.user = mail.account;
  config.password = settings.mail_password();
  if (!mail.ca_file.empty()) {
    config.ca_file = mail.ca_file;
    // A relative path is taken from the settings file's folder, not from the working directory.
    if (config.ca_file.is_relative()) config.ca_file = settings.path().parent_path() / config.ca_file;
  }
  config.connect_timeout_seconds = mail.connect_timeout_seconds;
  config.total_timeout_seconds = mail.total_timeout_seconds;
  return config;
}

bool is_safe_header_value(std::string_view value) { return std::none_of(value.begin(), value.end(), is_control); }

bool is_safe_mail_address(std::string_view address) {
  if (address.empty() || address.size() > kMaxAddress || !is_safe_header_value(address)) return false;
  const auto at = address.find('@');
  // Exactly one '@' is required, with at least one character on each side.
  if (at == 0 || at == std::string_view::npos || at + 1 == address.size() || address.find('@', at + 1) != std::string_view::npos)
    return false;
  // These characters could close the angle brackets put around the address or split it into a
  // list, a comment or a quoted name.
  return std::none_of(address.begin(), address.end(), [](char c) {
    return c == ' ' || c == '<' || c == '>' || c == ',' || c == ';' || c == '"' || c == '(' || c == ')' || c == '\\';
  });
}

std::optional<std::string> compose_mail(const MailMessage& message, std::string& error) {
  const std::pair<const char*, const std::string*> addresses[] = {
      {"sender", &message.from}, {"recipient", &message.to}, {"reply address", &message.reply_to}};
  for (const auto& [what, address] : addresses) {
    // Compares pointers, not text, so only the reply address may be empty. An empty sender or
    // recipient is refused below.
    if (address == &message.reply_to && address->empty()) continue;
    if (!is_safe_mail_address(*address)) {
      error = std::string("the ") + what + " is not a plain mail address";
      return std::nullopt;
    }
  }
  if (!is_safe_header_value(message.subject)) {
    error = "the subject contains a line break or another control character";
    return std::nullopt;
  }
  std::string encoding;
  // Must run before the headers are written, because it also chooses the encoding that one of them
  // names.
  const std::string body = encoded_body(message.body, encoding);
  std::string text;
  text += "Date: " + rfc5322_date() + "\r\n";
  text += "From: " + message.from + "\r\n";
  text += "To: " + message.to + "\r\n";
  if (!message.reply_to.empty()) text += "Reply-To: " + message.reply_to + "\r\n";
  text += "Subject: " + encoded_subject(message.subject) + "\r\n";
  text += "Message-ID: " + message_id(message.from) + "\r\n";
  text += "MIME-Version: 1.0\r\n";
  text += "Content-Type: text/plain; charset=UTF-8\r\n";
  text += "Content-Transfer-Encoding: " + encoding + "\r\n";
  text += "\r\n";
  text += body;
  return text;
}

MailResult send_mail(const SmtpConfig& config, const MailMessage& message, const std::atomic<bool>* cancel) {
  std::string error;
  const std::optional<std::string> text = compose_mail(message, error);
  if (!text) {
    log_warn("mail: refused before sending: {}", error);
    return {false, error};
  }
  // The password is dereferenced further down without another check.
  if (!config.password || config.password->empty()) {
    log_warn("mail: no password is configured for the account {}", config.user);
    return {false, "mail is not set up: the support account has no password"};
  }
  init_curl_once();
  CURL* curl = curl_easy_init();
  if (!curl) return {false, "the mail client cannot start"};

  // Holds a view into `text`, and libcurl gets only the address of `upload`. Both must live until
  // the transfer is over, as must `detail` and `recipients`.
  Upload upload{*text};
  char detail[CURL_ERROR_SIZE] = {};
  curl_slist* recipients = curl_slist_append(nullptr, ("<" + message.to + ">").c_str());
  const std::string url = "smtp://" + config.host + ":" + std::to_string(config.port);
  const std::string from = "<" + message.from + ">";
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
  curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!config.ca_file.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, config.ca_file.c_str());
  curl_easy_setopt(curl, CURLOPT_USERNAME, config.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, config.password->c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, read_upload);
  curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(config.connect_timeout_seconds));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, milliseconds(config.total_timeout_seconds));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads: no alarm signals
  curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);   // the trace would carry the login and the text
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
  // Progress is off by default, and check_cancel would then never be called.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, check_cancel);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));

  log_info("mail: sending to {} through {}:{}", message.to, config.host, config.port);
  const CURLcode code = curl_easy_perform(curl);
  curl_off_t elapsed_us = 0;
  // Must be read before the handle is cleaned up. It tells describe_failure which timeout ended
  // the send.
  curl_easy_getinfo(curl, CURLINFO_TOTAL_TIME_T, &elapsed_us);
  curl_slist_free_all(recipients);
  curl_easy_cleanup(curl);
  if (code == CURLE_OK) {
    log_info("mail: the server {}:{} accepted the message", config.host, config.port);
    return {true, ""};
  }
  MailResult failed{false, describe_failure(code, config, detail, static_cast<double>(elapsed_us) / 1e6)};
  log_warn("mail: not sent: {}", failed.error);
  return failed;
}

MailOutbox::MailOutbox() { init_curl_once(); }

MailOutbox::~MailOutbox() {
  // Set before joining, so that running sends give up at their next progress callback. Without it
  // each join could last until that send's total timeout. The workers use cancel_ through `this`,
  // so they must end before the members are destroyed.
  cancel_ = true;
  for (Worker& worker : workers_) worker.thread.join();
}

std::shared_ptr<const MailOutbox::Delivery> MailOutbox::send(SmtpConfig config, MailMessage message) {
  reap_finished();
  auto delivery = std::make_shared<Delivery>();
  // The thread owns its copies of the config and message and shares the Delivery. The caller may
  // therefore drop its pointer while the send is still running.
  std::thread thread([this, delivery, config = std::move(config), message = std::move(message)] {
    delivery->result_ = send_mail(config, message, &cancel_);
    // Must come after the result is written. The release pairs with the acquire in done(), so a
    // caller that sees true also sees the whole result.
    delivery->done_.store(true, std::memory_order_release);
  });
  workers_.push_back({delivery, std::move(thread)});
  return delivery;
}

void MailOutbox::reap_finished() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->delivery->done()) {
      // Setting the done flag is the worker's last step, so this join hardly waits. It is needed
      // before the erase, since destroying a joinable std::thread terminates the program.
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
