# Writes the C++ file that tells the programs their version and, in a build from git, the
# commit they were built from (a tarball without git gives the version alone). Run at every
# build, so a new commit is never reported as an old one; the file is rewritten only when its
# text changes, so an unchanged tree compiles nothing again.
#
#   cmake -DSOURCE_DIR=... -DVERSION=1.2.3 -DOUTPUT=.../version_info.cpp -P version_info.cmake
set(commit "")
find_program(GIT_EXECUTABLE git)
if(GIT_EXECUTABLE)
  # Only the source folder's own repository counts: a tarball unpacked inside some other
  # repository must not take that one's commit.
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --show-toplevel
                  OUTPUT_VARIABLE top RESULT_VARIABLE no_repo OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  file(REAL_PATH "${SOURCE_DIR}" source_real)
  if(no_repo EQUAL 0)
    file(REAL_PATH "${top}" top)
  endif()
  if(no_repo EQUAL 0 AND top STREQUAL source_real)
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
                    OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(commit AND changes)
      string(APPEND commit "-modified")
    endif()
  endif()
endif()

set(text "// Written by cmake/version_info.cmake at build time.
#include \"platform/version.h\"

namespace engine {

std::string_view version_number() { return \"${VERSION}\"; }
std::string_view version_commit() { return \"${commit}\"; }

}  // namespace engine
")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
