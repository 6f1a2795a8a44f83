# The Debian package: `./dev package` builds build-package/orvella_<version>_<arch>.deb from
# the install rules. Libraries come from the linked binary (dpkg-shlibdeps); what the program
# loads at run time is listed once in runtime-packages.txt, which ./dev installs as well.
if(NOT (UNIX AND NOT APPLE))
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvella)
set(CPACK_PACKAGE_VENDOR Orvella)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Orvella developers <orvella@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "daily to-dos with reminders, focus timer and Kanban board")
set(CPACK_PACKAGE_DESCRIPTION [=[
Orvella keeps to-dos day by day, each with a colour, tags, a deadline, a repeat rule and a
daily reminder; ticks them off per day; runs focus countdowns against them; shows them in
week and month calendars and in statistics with charts; and keeps a separate Kanban board.
Its interface is in Chinese (zh_CN). It stays in the system tray and can start at logon.]=])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/orvella/orvella)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/runtime-packages.txt ORVELLA_RUNTIME_PACKAGES
    REGEX "^[^#]")
list(JOIN ORVELLA_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Native windows in a Wayland session; without it Qt runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
