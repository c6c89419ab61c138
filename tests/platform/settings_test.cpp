/*
 * Checks how Settings turns a JSON file into typed values, a list of problems and an optional mail
 * password. The fixture writes a file into a temporary folder, the test builds a Settings from its
 * path, and then reads the accessors; bad input shows up in problems() while defaults stand in for
 * the refused values. The password can come from a file or from an environment variable, which is
 * shared by the whole process, so the fixture clears it around each test. The password tests also
 * scan the process-wide recent log lines, which must be cleared before the Settings under test is
 * built.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "platform/log.h"
#include "platform/sqlite_temp_dir.h"

namespace {

using engine::Settings;

class SettingsTest : public ::testing::Test {
 protected:
  // Cleared before the test so that a value from the developer's shell cannot supply a password,
  // and again after it so that a value set by one test does not reach the next, even if that test
  // stops at a failed ASSERT.
  void SetUp() override { ::unsetenv(Settings::kPasswordVariable); }
  void TearDown() override { ::unsetenv(Settings::kPasswordVariable); }

  // Creates or replaces the file and returns its path. The unnamed stream is destroyed at the end
  // of its statement, so the text is written out before chmod runs and before a Settings opens the
  // file. chmod sets the mode whatever the umask is.
  std::filesystem::path Write(const std::string& name, const std::string& text, mode_t mode = 0600) {
    const auto path = dir / name;
    std::ofstream(path) << text;
    ::chmod(path.c_str(), mode);
    return path;
  }

  std::string AllProblems(const Settings& settings) {
    std::string all;
    for (const auto& p : settings.problems()) all += p + "\n";
    return all;
  }

  tt_test::TempDir dir;
};

TEST_F(SettingsTest, MissingFileGivesWorkingDefaults) {
  // The parent folder is absent as well as the file, and neither counts as a problem.
  const Settings settings(dir / "absent" / "settings.json");
  EXPECT_TRUE(settings.problems().empty());
  EXPECT_EQ(settings.game_title(), "Three Tables");
  EXPECT_EQ(settings.mail().port, 587);
  // rfind with start 0 can match only at the beginning, which makes this a prefix test.
  EXPECT_EQ(settings.web().privacy_policy.rfind("https://", 0), 0u);
  EXPECT_FALSE(settings.web().promoted_games.empty());
  EXPECT_FALSE(settings.ads().mediation.app_id.empty());
  EXPECT_EQ(settings.ads().rewarded_video_placement, "rewardedVideo");
  EXPECT_GE(settings.ad_simulation().fill_rate, 0.0);
  EXPECT_FALSE(settings.mail_password().has_value());
}

TEST_F(SettingsTest, MalformedFileNamesLineAndColumn) {
  const auto path = Write("settings.json", "{\n  \"mail\": {\n    \"port\": 25,,\n  }\n}\n");
  const Settings settings(path);
  ASSERT_EQ(settings.problems().size(), 1u);
  const std::string& problem = settings.problems().front();
  EXPECT_NE(problem.find(path.string()), std::string::npos) << problem;
  EXPECT_NE(problem.find("line 3, column 16"), std::string::npos) << problem;
  EXPECT_EQ(settings.mail().port, 587);
}

// Each bad value is named by its key path and defaulted; the good values of the same file stay.
TEST_F(SettingsTest, WrongValuesNameTheirKeyAndOnlyThemFallBack) {
  struct Case {
    std::string json_member;
    std::string expected_in_problem;
  };
  // The port cases cover a wrong type, a value above 65535, one too large for a signed 64-bit
  // integer, and a fraction. An expected text may be just the beginning of the message. List
  // positions count from zero, so promoted_games[1] is the second address.
  const std::vector<Case> cases = {
      {R"("mail": {"port": "abc"})", R"(mail.port: expected an integer 1-65535, got a string)"},
      {R"("mail": {"port": 70000})", "mail.port: expected an integer 1-65535, got the integer 70000"},
      {R"("mail": {"port": 18446744073709551615})", "mail.port: expected an integer 1-65535"},
      {R"("mail": {"port": 587.5})", "mail.port: expected an integer"},
      {R"j("web": {"privacy_policy": "javascript:alert(1)"})j", "web.privacy_policy: expected an http or https address"},
      {R"("web": {"promoted_games": ["https://ok.example/a", "file:///etc/passwd"]})", "web.promoted_games[1]"},
      {R"("ad_simulation": {"fill_rate": 1.5})", "ad_simulation.fill_rate: expected a number 0-1"},
      {R"("mail": {"sender": "a@b.example\r\nBcc: x@y.example"})", "mail.sender: expected a mail address"},
      {R"("mail": 5)", "mail: expected an object"},
      {R"("mial": {"port": 1})", "mial: unknown setting"},
      {R"("mail": {"S3cretPW-77!": true, "hots": "smtp.example"})", "mail: 2 unknown settings, ignored (the names"},
      {R"("ads": {"mediation": {"network": "admob"}})", R"(ads.mediation.network: expected "house", "test" or "off")"},
      {R"("ad_simulation": {"reachable": "yes"})", "ad_simulation.reachable: expected true or false"},
      {R"("ads": {"house": {"games": [{"title": "A", "picture": "../x.png", "link": "https://a.example"}]}})",
       "ads.house.games[0].picture: expected a picture id"},
      {R"("ads": {"house": {"games": [{"title": "A", "picture": "a", "link": "file:///etc/passwd"}]}})",
       "ads.house.games[0].link: expected an http or https address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json_member);
    const auto path = Write("settings.json", "{\"game\": {\"title\": \"My Diner\"}, " + c.json_member + "}");
    const Settings settings(path);
    const std::string problems = AllProblems(settings);
    EXPECT_NE(problems.find(path.string() + ": " + c.expected_in_problem), std::string::npos) << problems;
    // One case uses password-like text as a key. The problem may count such a key but must not
    // quote it.
    EXPECT_EQ(problems.find("S3cretPW"), std::string::npos) << problems;
    EXPECT_EQ(settings.game_title(), "My Diner");
    // Holds in all the cases: a refused port falls back to 587, and the port 1 under the unknown
    // member mial does not reach mail.
    EXPECT_EQ(settings.mail().port, 587);
    EXPECT_EQ(settings.mail().sender, "support-form@threetables.example");
    EXPECT_EQ(settings.web().privacy_policy, "https://threetables.example/privacy");
  }
}

TEST_F(SettingsTest, ValidFileOverridesDefaults) {
  const auto path = Write("settings.json", R"({
    "web": {"rate_us": "http://store.example/tt", "promoted_games": []},
    "ads": {"video_network": {"game_id": "123", "network": "off"}, "second_network": {"banner_id": "b2", "network": "test"},
            "house": {"games": [{"title": "Soup Shop", "picture": "house_game_soup", "link": "https://soup.example"}]}},
    "ad_simulation": {"load_latency_seconds": 0, "failure_rate": 1, "reachable": false},
    "mail": {"host": "mail.example.org", "port": 2525, "recipient": "help@example.org"}
  })");
  const Settings settings(path);
  EXPECT_TRUE(settings.problems().empty()) << AllProblems(settings);
  EXPECT_EQ(settings.web().rate_us, "http://store.example/tt");
  // An empty list is a value in its own right and replaces the default list, which is not empty.
  EXPECT_TRUE(settings.web().promoted_games.empty());
  EXPECT_EQ(settings.ads().video_game_id, "123");
  EXPECT_EQ(settings.ads().second_network.banner_id, "b2");
  // The file gives no network for mediation, so this is the default, while the two networks that
  // are named take their own kinds.
  EXPECT_EQ(settings.ads().mediation.network, engine::AdNetworkKind::House);
  EXPECT_EQ(settings.ads().second_network.network, engine::AdNetworkKind::Test);
  EXPECT_EQ(settings.ads().video_network, engine::AdNetworkKind::Off);
  ASSERT_EQ(settings.ads().house.games.size(), 1u);
  EXPECT_EQ(settings.ads().house.games[0].title, "Soup Shop");
  // A game without a tagline is accepted: the field stays empty and no problem is reported.
  EXPECT_EQ(settings.ads().house.games[0].tagline, "");
  EXPECT_EQ(settings.ad_simulation().failure_rate, 1.0);
  EXPECT_FALSE(settings.ad_simulation().reachable);
  EXPECT_EQ(settings.mail().port, 2525);
  EXPECT_EQ(settings.mail().recipient, "help@example.org");
}

TEST_F(SettingsTest, PasswordFileMustBeOwnerOnlyAndPasswordIsNeverLogged) {
  const std::string secret = "s3cret-Pa55";
  // Both files hold the same text and differ in mode, so the mode alone decides which is refused.
  // The newline at the end must not become part of the password.
  Write("pw-open", secret + "\n", 0644);
  Write("pw-private", secret + "\n", 0600);
  engine::clear_recent_log_lines();

  // The bare name pw-open is looked up beside the settings file, since Write puts both into dir.
  const Settings refused(Write("a.json", R"({"mail": {"password_file": "pw-open"}})"));
  EXPECT_FALSE(refused.mail_password().has_value());
  EXPECT_NE(AllProblems(refused).find("mode 0644"), std::string::npos) << AllProblems(refused);

  const Settings accepted(Write("b.json", R"({"mail": {"password_file": "pw-private"}})"));
  EXPECT_EQ(accepted.mail_password(), secret);
  EXPECT_TRUE(accepted.problems().empty()) << AllProblems(accepted);

  const Settings inline_secret(Write("c.json", R"({"mail": {"password": "s3cret-Pa55"}})"));
  EXPECT_FALSE(inline_secret.mail_password().has_value());
  EXPECT_NE(AllProblems(inline_secret).find("mail.password: passwords are not read"), std::string::npos);

  ::setenv(Settings::kPasswordVariable, "from-env-Pa55", 1);
  // The file pw-open is still refused for its mode, so the password can come only from the
  // environment variable.
  const Settings from_env(Write("d.json", R"({"mail": {"password_file": "pw-open"}})"));
  EXPECT_EQ(from_env.mail_password(), "from-env-Pa55");

  // Both secrets end in Pa55, so one search covers the password from the file and the one from the
  // variable.
  for (const auto& line : engine::recent_log_lines()) {
    EXPECT_EQ(line.find("Pa55"), std::string::npos) << line;
  }
  for (const Settings* s : {&refused, &accepted, &inline_secret, &from_env}) {
    EXPECT_EQ(AllProblems(*s).find("Pa55"), std::string::npos);
  }
}

// Whatever a settings file holds, the real password never reaches a message or the log.
TEST_F(SettingsTest, HostileFilesNeverLeakThePassword) {
  const std::string secret = "Hunter-77-Pa55";
  ::setenv(Settings::kPasswordVariable, secret.c_str(), 1);
  // Places the secret in values, in keys and in text that does not parse: \P is not a JSON escape,
  // and the second entry ends inside its string. A parse error that quoted the input near the
  // fault would carry a piece of the secret.
  const std::string files[] = {
      R"({"mail": {"password": "Hunter-77\Pa55"}})",
      R"({"mail": {"password": "Hunter-77-Pa55)",
      R"({"mail": "password=Hunter-77-Pa55"})",
      R"({"mail": {"account": ["Hunter-77-Pa55"]}})",
      R"({"mail": {"host": "Hunter-77-Pa55 x"}})",
      R"({"mail": {"Hunter-77-Pa55": 1}})",
      R"({"Hunter-77-Pa55": {"password": "Hunter-77-Pa55"}})",
      R"({"mail": {"password_file": "Hunter-77-Pa55", "pasword": "Hunter-77-Pa55"}})",
      R"({"mail": {"port": 1e999, "password": "Hunter-77-Pa55"}})",
      R"({"game": {"title": "Hunter-77-Pa55\u0000"}})",
      R"({"mail": {"password": "Hunter-77-Pa55", "password": "Hunter-77-Pa55"}})",
      "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"Hunter-77-Pa55\"]]",
  };
  for (const std::string& text : files) {
    SCOPED_TRACE(text);
    engine::clear_recent_log_lines();
    const Settings settings(Write("settings.json", text));
    // Makes sure the file led to a message at all; without one, the search for the secret would
    // pass with nothing to look through.
    EXPECT_FALSE(settings.problems().empty());
    // Searches for the tail and not the whole secret, because a message could quote just a part of
    // it.
    EXPECT_EQ(AllProblems(settings).find("Pa55"), std::string::npos) << AllProblems(settings);
    for (const auto& line : engine::recent_log_lines()) EXPECT_EQ(line.find("Pa55"), std::string::npos) << line;
  }
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileIsNamedAsSuch) {
  std::filesystem::create_directory(dir / "settings.json");
  const Settings settings(dir / "settings.json");
  ASSERT_EQ(settings.problems().size(), 1u);
  EXPECT_EQ(settings.problems().front(), (dir / "settings.json").string() + ": is a folder, not a file; using defaults");
}

}  // namespace
