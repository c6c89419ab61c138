#pragma once
// Which build of the game this is: the project's version and, in a build from git, the commit
// ("-modified" after it when the tree had changes not yet committed). A bug report, the log,
// the feedback mail and the simulator's reports all name it the same way.
#include <string>
#include <string_view>

namespace engine {

std::string_view version_number();  // "1.0.0"
std::string_view version_commit();  // "80900cd1a2b3", or empty in a build without git

// "1.0.0 (commit 80900cd1a2b3)", or "1.0.0" without a commit.
std::string version_text();
// The program and its version: "threetables 1.0.0 (commit 80900cd1a2b3)".
std::string version_line(std::string_view program);

}  // namespace engine
