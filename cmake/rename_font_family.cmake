# Copies a font under another family name: the program's texts ask for the copy it bundles by
# that name, which no font installed on the system (such as another version of the same
# icon font, whose code points differ) can also answer to.
# Run as: cmake -DTTX=<ttx> -DINPUT=<font> -DOUTPUT=<font> -DFROM=<family> -DTO=<family>
#         -P rename_font_family.cmake
set(names ${OUTPUT}.names.ttx)
execute_process(COMMAND ${TTX} -q -t name -o ${names} ${INPUT}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ttx cannot read the names of ${INPUT}: ${errors}")
endif()
file(READ ${names} xml)
string(FIND "${xml}" "${FROM}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "${INPUT} has no family \"${FROM}\"")
endif()
# The family, full and unique names, and the PostScript name, which has no spaces.
string(REPLACE "${FROM}" "${TO}" xml "${xml}")
string(REPLACE " " "" from_postscript "${FROM}")
string(REPLACE " " "" to_postscript "${TO}")
string(REPLACE "${from_postscript}" "${to_postscript}" xml "${xml}")
file(WRITE ${names} "${xml}")
execute_process(COMMAND ${TTX} -q --no-recalc-timestamp -m ${INPUT} -o ${OUTPUT}.tmp ${names}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ttx cannot rename the family of ${INPUT}: ${errors}")
endif()
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
file(REMOVE ${names})
