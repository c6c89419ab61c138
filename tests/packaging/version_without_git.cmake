# A build from a tarball has no git: the version alone, and a tarball unpacked inside some
# other repository must not take that repository's commit.
#   cmake -DSCRIPT=cmake/version_info.cmake -DWORK=<scratch folder> -P version_without_git.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/outer/threetables-1.2.3")

function(expect_no_commit source label)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${source} -DVERSION=1.2.3 -DOUTPUT=${WORK}/version_info.cpp
                          -P "${SCRIPT}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${label}: the version script failed")
  endif()
  file(READ "${WORK}/version_info.cpp" text)
  foreach(expected [[version_number() { return "1.2.3"; }]] [[version_commit() { return ""; }]])
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${label}: expected ${expected} in\n${text}")
    endif()
  endforeach()
endfunction()

expect_no_commit("${WORK}/outer/threetables-1.2.3" "a tarball")

find_program(GIT git REQUIRED)
execute_process(COMMAND "${GIT}" -C "${WORK}/outer" init -q)
execute_process(COMMAND "${GIT}" -C "${WORK}/outer" -c user.name=t -c user.email=t@example.com
                        commit -q --allow-empty -m outer RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not make the outer repository")
endif()
expect_no_commit("${WORK}/outer/threetables-1.2.3" "a tarball inside another repository")
file(REMOVE_RECURSE "${WORK}")
