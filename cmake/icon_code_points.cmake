# Writes the icon font's name → code point table as C++ initialisers, sorted by name, from
# the font's own style sheet (`.mdi-timer-outline::before { content: "\F051B"; }`).
# Run as: cmake -DCSS=<materialdesignicons.css> -DOUTPUT=<file> -P icon_code_points.cmake
file(READ ${CSS} css)
string(REGEX MATCHALL "\\.mdi-[a-z0-9-]+::?before[ \n]*{[^}]*content: *\"\\\\[0-9A-Fa-f]+\"" rules
    "${css}")
set(entries "")
foreach(rule IN LISTS rules)
    string(REGEX REPLACE "^\\.mdi-([a-z0-9-]+)::?before.*\"\\\\([0-9A-Fa-f]+)\"$" "\\1;\\2" parts
        "${rule}")
    list(GET parts 0 name)
    list(GET parts 1 code)
    list(APPEND entries "    { \"${name}\", 0x${code} },")
endforeach()
list(LENGTH entries count)
if(count LESS 1000)
    message(FATAL_ERROR "${CSS} names only ${count} icons; is it the icon font's style sheet?")
endif()
list(SORT entries)
list(JOIN entries "\n" body)
file(WRITE ${OUTPUT}.tmp "// Generated from ${CSS}; do not edit.\n${body}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
