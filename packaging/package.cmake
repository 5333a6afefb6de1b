# SPDX-License-Identifier: MIT
# A Debian package of the installed tree: cpack -G DEB in a build directory configured with
# -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games, where Debian puts its games.
set(CPACK_PACKAGE_NAME krestiki-noliki)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Крестики-нолики developers")
set(CPACK_PACKAGE_CONTACT "Крестики-нолики developers <krestiki-noliki@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "noughts and crosses against the computer")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/krestiki-noliki/krestiki-noliki")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

# Stripping also drops the compiler's version notes (.comment), as Debian's own packages do: they
# tell the player nothing. This runs after the game's own install step, which strips it.
include(GNUInstallDirs)
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:krestiki-noliki>\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-freefont-ttf")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# CPack puts the summary above this as the synopsis.
set(CPACK_PACKAGE_DESCRIPTION "Крестики-нолики is a small game of noughts and crosses for one person
against the computer, in one window with a Russian interface. The person plays
X by clicking an empty cell; the computer answers at once with 0, by fixed
rules. The score of the games played is kept while the program runs.")

include(CPack)
