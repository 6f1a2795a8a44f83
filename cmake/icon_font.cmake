# The app's one icon font, Material Design Icons from the @mdi/font package of the npm
# registry: a version with an outlined and a filled form of the icons the pages switch
# between (timer-outline / timer, pin-outline / pin). Bundled into the program's resources,
# so nothing of it is needed at run time. Sets ORVELLA_ICON_FONT_FILE and
# ORVELLA_ICON_FONT_CSS; the package is fetched with npm once per build folder unless
# ORVELLA_ICON_FONT_DIR names an unpacked copy of it.
set(ORVELLA_ICON_FONT_PACKAGE @mdi/font@7.4.47)
set(ORVELLA_ICON_FONT_SHA512 e3732d1a9779f3948dcc764f718a30bbff38573d9ada0df54ef3cc4e6f6e4e20925b36a1790c9251c4b2507ff8e9f3e7b8f416a1fdb2774a4606dcde7bf2105b)
set(ORVELLA_ICON_FONT_DIR "" CACHE PATH
    "An unpacked ${ORVELLA_ICON_FONT_PACKAGE} package (the folder holding fonts/ and css/); fetched with npm when empty")

if(ORVELLA_ICON_FONT_DIR)
    set(icon_font_dir ${ORVELLA_ICON_FONT_DIR})
else()
    set(icon_font_dir ${PROJECT_BINARY_DIR}/_deps/mdi-font-7.4.47/package)
    if(NOT EXISTS ${icon_font_dir}/css/materialdesignicons.css)
        find_program(NPM_PROGRAM npm)
        if(NOT NPM_PROGRAM)
            message(FATAL_ERROR "npm fetches the icon font ${ORVELLA_ICON_FONT_PACKAGE}: install "
                "it (./dev does), or set ORVELLA_ICON_FONT_DIR to an unpacked copy of the package")
        endif()
        set(download ${PROJECT_BINARY_DIR}/_deps/download)
        file(REMOVE_RECURSE ${download})
        file(MAKE_DIRECTORY ${download})
        message(STATUS "Fetching the icon font ${ORVELLA_ICON_FONT_PACKAGE} with npm")
        execute_process(
            COMMAND ${NPM_PROGRAM} pack ${ORVELLA_ICON_FONT_PACKAGE} --ignore-scripts --silent
            WORKING_DIRECTORY ${download}
            RESULT_VARIABLE npm_result
            OUTPUT_VARIABLE tarball
            ERROR_VARIABLE npm_errors
            OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT npm_result EQUAL 0 OR NOT EXISTS ${download}/${tarball})
            message(FATAL_ERROR "npm pack ${ORVELLA_ICON_FONT_PACKAGE} failed: ${npm_errors}")
        endif()
        file(SHA512 ${download}/${tarball} tarball_sha512)
        if(NOT tarball_sha512 STREQUAL ORVELLA_ICON_FONT_SHA512)
            message(FATAL_ERROR "${tarball} is not the ${ORVELLA_ICON_FONT_PACKAGE} this build "
                "was made with (SHA-512 ${tarball_sha512})")
        endif()
        # Unpacked beside, then moved into place, so an interrupted fetch leaves no half folder.
        file(ARCHIVE_EXTRACT INPUT ${download}/${tarball} DESTINATION ${download}/unpacked)
        get_filename_component(icon_font_parent ${icon_font_dir} DIRECTORY)
        file(REMOVE_RECURSE ${icon_font_parent})
        file(RENAME ${download}/unpacked ${icon_font_parent})
        file(REMOVE_RECURSE ${download})
    endif()
endif()

set(ORVELLA_ICON_FONT_FILE ${icon_font_dir}/fonts/materialdesignicons-webfont.ttf)
set(ORVELLA_ICON_FONT_CSS ${icon_font_dir}/css/materialdesignicons.css)
set(ORVELLA_ICON_FONT_LICENSE ${icon_font_dir}/LICENSE)
foreach(file IN ITEMS ${ORVELLA_ICON_FONT_FILE} ${ORVELLA_ICON_FONT_CSS})
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "The icon font package lacks ${file}")
    endif()
endforeach()
