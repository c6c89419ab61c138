// The system browser's opener, played by scripts on the PATH: one that finds no browser ends
// with an error a moment after the press, which the browser reports once.
#include "platform/browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "sqlite_temp_dir.h"

namespace {

class SystemBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    saved_path_ = path ? path : "";
  }
  void TearDown() override { setenv("PATH", saved_path_.c_str(), 1); }

  // An xdg-open that ends with `code`, alone on the PATH with the shell it runs in.
  void opener_ending_with(int code) {
    const auto script = dir_ / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nexit " << code << "\n";
    chmod(script.c_str(), 0755);
    setenv("PATH", (dir_.path().string() + ":/bin:/usr/bin").c_str(), 1);
  }
  // What the browser reports within `seconds`.
  static std::string late_failure(engine::Browser& browser, double seconds = 3) {
    std::string url;
    for (int i = 0; i < static_cast<int>(seconds * 100); ++i) {
      if (browser.TakeFailure(url)) return url;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
  }

  tt_test::TempDir dir_;
  std::string saved_path_;
};

TEST_F(SystemBrowserTest, AnOpenerThatFindsNoBrowserIsReportedOnceAfterThePress) {
  opener_ending_with(3);
  engine::SystemBrowser browser;
  ASSERT_TRUE(browser.Open("https://threetables.example/privacy"));
  EXPECT_EQ(late_failure(browser), "https://threetables.example/privacy");
  std::string again;
  EXPECT_FALSE(browser.TakeFailure(again));
}

TEST_F(SystemBrowserTest, AnOpenerThatHandsThePageOnIsNoFailure) {
  opener_ending_with(0);
  engine::SystemBrowser browser;
  ASSERT_TRUE(browser.Open("https://threetables.example/privacy"));
  EXPECT_EQ(late_failure(browser, 0.5), "");
}

TEST_F(SystemBrowserTest, WithoutAnOpenerOrForAnAddressItRefusesTheOpenFailsAtOnce) {
  setenv("PATH", dir_.path().c_str(), 1);  // an empty folder: no xdg-open
  engine::SystemBrowser browser;
  EXPECT_FALSE(browser.Open("https://threetables.example/privacy"));
  opener_ending_with(0);
  EXPECT_FALSE(browser.Open("file:///etc/passwd"));
  EXPECT_FALSE(browser.Open("https://a.example/with space"));
}

}  // namespace
