# The installed game around its programs and assets: the desktop entry, the icon and the
# AppStream metadata under one id, the manual pages, the documentation with a screenshot, and
# the Debian package CPack makes of them all (`make package` in the release tree).
set(TT_APP_ID io.github.threetables.ThreeTables)
set(TT_PACKAGING_SOURCE "${CMAKE_SOURCE_DIR}/packaging")
set(TT_PACKAGING_BUILD "${CMAKE_BINARY_DIR}/packaging")
set(TT_METAINFO "${TT_PACKAGING_SOURCE}/${TT_APP_ID}.metainfo.xml")
set(TT_MAINTAINER "The Three Tables developers <support@threetables.example>")

# The metadata's newest release is the project's version; its date dates the manual pages.
file(READ "${TT_METAINFO}" tt_metainfo)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TT_METAINFO}")
if(NOT tt_metainfo MATCHES "<release version=\"([^\"]+)\" date=\"([0-9-]+)\"")
  message(FATAL_ERROR "${TT_METAINFO}: no <release version=\"...\" date=\"YYYY-MM-DD\"> in <releases>")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${TT_METAINFO}: its newest release is ${CMAKE_MATCH_1}, the project's version is "
          "${PROJECT_VERSION}: add <release version=\"${PROJECT_VERSION}\" date=\"YYYY-MM-DD\"> at the top of <releases>")
endif()
set(TT_RELEASE_DATE "${CMAKE_MATCH_2}")

# Manual pages, compressed as Debian keeps them (-n: no name or time inside, the same bytes
# from every build).
find_program(TT_GZIP gzip REQUIRED)
set(TT_MAN_PAGES)
foreach(page threetables.6 threetables-sim.6)
  configure_file("${TT_PACKAGING_SOURCE}/man/${page}.in" "${TT_PACKAGING_BUILD}/${page}" @ONLY)
  add_custom_command(OUTPUT "${TT_PACKAGING_BUILD}/${page}.gz"
      COMMAND "${TT_GZIP}" -9nkf "${TT_PACKAGING_BUILD}/${page}"
      DEPENDS "${TT_PACKAGING_BUILD}/${page}"
      VERBATIM)
  list(APPEND TT_MAN_PAGES "${TT_PACKAGING_BUILD}/${page}.gz")
endforeach()
add_custom_target(threetables_manual_pages ALL DEPENDS ${TT_MAN_PAGES})
install(FILES ${TT_MAN_PAGES} DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

install(FILES "${TT_PACKAGING_SOURCE}/${TT_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${TT_PACKAGING_SOURCE}/${TT_APP_ID}.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${TT_METAINFO}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The documentation: the terms, and the changelog written from the metadata's releases.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TT_CHANGELOG "${TT_PACKAGING_BUILD}/changelog.gz")
add_custom_command(OUTPUT "${TT_CHANGELOG}"
    COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/scripts/debian-changelog" "${TT_METAINFO}" "${TT_MAINTAINER}"
            "${TT_CHANGELOG}"
    DEPENDS "${TT_METAINFO}" "${CMAKE_SOURCE_DIR}/scripts/debian-changelog"
    VERBATIM)
add_custom_target(threetables_changelog ALL DEPENDS "${TT_CHANGELOG}")
install(FILES "${TT_PACKAGING_SOURCE}/copyright" "${TT_CHANGELOG}" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# The sanitizer tree makes no package.
if(THREETABLES_SANITIZE)
  return()
endif()

# The screenshot the metadata will point at once there is a public address to serve it from:
# a level in play, rendered by the game itself on a fresh save in a folder of its own (the
# builder's own saved game and settings are never touched). Its seed makes it the same picture
# from every build.
set(TT_SCREENSHOT "${TT_PACKAGING_BUILD}/screenshot.png")
set(tt_screenshot_home "${TT_PACKAGING_BUILD}/screenshot-home")
add_custom_command(OUTPUT "${TT_SCREENSHOT}"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${tt_screenshot_home}"
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
            SDL_AUDIODRIVER=dummy XDG_DATA_HOME=${tt_screenshot_home} XDG_CONFIG_HOME=${tt_screenshot_home}
            XDG_STATE_HOME=${tt_screenshot_home}
            $<TARGET_FILE:threetables> --world 3 --level 1 --after 12 --seed 1 --screenshot "${TT_SCREENSHOT}"
    DEPENDS threetables
    COMMENT "Screenshot of the breakfast kitchen for the package"
    VERBATIM)
add_custom_target(threetables_screenshot ALL DEPENDS "${TT_SCREENSHOT}")
install(FILES "${TT_SCREENSHOT}" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# Debian keeps games in /usr/games (its policy, and lintian's error otherwise). One level under
# the prefix like bin/, so the programs find their assets the same way from there.
install(TARGETS threetables threetables-sim RUNTIME DESTINATION games COMPONENT debian_programs EXCLUDE_FROM_ALL)
get_cmake_property(tt_components COMPONENTS)
list(REMOVE_ITEM tt_components programs)
set(CPACK_COMPONENTS_ALL ${tt_components})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME threetables)
set(CPACK_PACKAGE_VENDOR "The Three Tables developers")
set(CPACK_PACKAGE_CONTACT "${TT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cooking and restaurant time-management game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # threetables_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, as dpkg-shlibdeps finds them, and the two fonts the game
# draws its pictures and texts with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-color-emoji, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Three Tables runs three restaurants in turn: a kebab and BBQ counter, a pizza
parlour with donuts, soup, drinks and ice cream, and a breakfast kitchen with
eggs, pancakes, pies, shakes and ice cream. Customers sit down with an order
and a patience bar; cook, assemble and serve before they lose patience, reach
each level's coin target, and spend what you earn on kitchen upgrades.
.
The package holds the game (threetables) and its headless simulator
(threetables-sim), which plays the levels with a bot.")
include(CPack)
