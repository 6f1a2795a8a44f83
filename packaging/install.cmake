# What `cmake --install` puts where, the facts the program reads from the build, and the
# Windows executable's settings. Included from the top-level CMakeLists.txt after src/.
include(GNUInstallDirs)

# The window and tray icon stay in "assets" beside the executable on Windows, as they are in
# the build folder; elsewhere they belong in the install tree's data folder.
if(WIN32)
    set(ORVELLA_INSTALL_ASSETSDIR ${CMAKE_INSTALL_BINDIR}/assets)
    set(ORVELLA_FULL_ASSETSDIR ${CMAKE_INSTALL_FULL_BINDIR}/assets)
else()
    set(ORVELLA_INSTALL_ASSETSDIR ${CMAKE_INSTALL_DATADIR}/orvella/assets)
    set(ORVELLA_FULL_ASSETSDIR ${CMAKE_INSTALL_FULL_DATADIR}/orvella/assets)
endif()
# Relative, so the tree still finds its assets when it is installed under another prefix
# (a package's staging folder, `cmake --install --prefix`).
file(RELATIVE_PATH ORVELLA_INSTALLED_ASSETS_FROM_EXECUTABLE
    ${CMAKE_INSTALL_FULL_BINDIR} ${ORVELLA_FULL_ASSETSDIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_info.h.in
    ${PROJECT_BINARY_DIR}/generated/build_info.h @ONLY)
target_include_directories(orvella_core PUBLIC ${PROJECT_BINARY_DIR}/generated)

# The rest is the program's, which a build of the core alone (./dev asan, ./dev fuzz) lacks.
if(NOT TARGET orvella)
    return()
endif()

install(TARGETS orvella RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${ORVELLA_INSTALL_ASSETSDIR})
# The licence of the icon font that the program carries in its resources (Apache 2.0).
install(FILES ${ORVELLA_ICON_FONT_LICENSE} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvella
    RENAME icon-font-LICENSE)

# The desktop's view of the program: launcher entry, icon theme and AppStream data.
set(ORVELLA_DESKTOP_FILE ${CMAKE_CURRENT_LIST_DIR}/linux/orvella.desktop)
set(ORVELLA_METAINFO_FILE ${PROJECT_BINARY_DIR}/packaging/io.github.orvella.Orvella.metainfo.xml)
if(UNIX AND NOT APPLE)
    install(FILES ${ORVELLA_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/linux/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/app_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME orvella.svg)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/linux/io.github.orvella.Orvella.metainfo.xml.in
        ${ORVELLA_METAINFO_FILE} @ONLY)
    install(FILES ${ORVELLA_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# A windowed program without a console, with its icon and version in its resources; Windows
# reads the application's name from the version resource's product name.
if(WIN32)
    set_target_properties(orvella PROPERTIES WIN32_EXECUTABLE TRUE)
    set(ORVELLA_ICO ${PROJECT_SOURCE_DIR}/assets/app_icon.ico)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/orvella.rc.in
        ${PROJECT_BINARY_DIR}/generated/orvella.rc @ONLY)
    target_sources(orvella PRIVATE ${PROJECT_BINARY_DIR}/generated/orvella.rc)
endif()
