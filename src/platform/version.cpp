/*
 * Builds the version text, adding the commit in brackets only when there is one, optionally after
 * a program name.
 */
#include "platform/version.h"

namespace engine {

std::string version_text() {
  std::string text(version_number());
  if (!version_commit().empty()) text += " (commit " + std::string(version_commit()) + ")";
  return text;
}

std::string version_line(std::string_view program) { return std::string(program) + " " + version_text(); }

}  // namespace engine
