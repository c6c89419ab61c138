# Builds the Debian package once for the package tests (the fixture they require), into a
# folder of its own, and checks that exactly threetables_<version>_<arch>.deb came out.
#   cmake -DCPACK=... -DCONFIG=<build>/CPackConfig.cmake -DOUT=<folder> -DVERSION=1.0.0 -P build_package.cmake
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${CPACK}" --config "${CONFIG}" -B "${OUT}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cpack failed")
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
file(GLOB made "${OUT}/*.deb")
if(NOT made STREQUAL "${OUT}/threetables_${VERSION}_${arch}.deb")
  message(FATAL_ERROR "expected ${OUT}/threetables_${VERSION}_${arch}.deb alone, cpack made: ${made}")
endif()
message(STATUS "built ${made}")
