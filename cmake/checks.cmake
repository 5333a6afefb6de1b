# SPDX-License-Identifier: MIT
# The checks that need programs beyond the build packages and GoogleTest. Each has a cache
# option KN_CHECK_<name>:
#   AUTO (the default)  on when what it needs is found, otherwise off, with the reason printed
#   ON                  what it needs is required: a missing piece stops the configure
#   OFF                 off
# KN_CHECKS sets them all at once: ALL makes every check ON, as scripts/test.sh and CI have it;
# NONE makes every one OFF, as the Debian package's build has it; EACH (the default) leaves each
# to its own option. A check's tests go inside if(KN_CHECK_<name>_ON), or come from
# kn_check_script(); kn_report_checks() prints which are on and which are off, and which faces
# of kn_check_face() were found.

set(KN_CHECKS EACH CACHE STRING "Every check at once: ALL required, NONE off, or EACH by its own")
set_property(CACHE KN_CHECKS PROPERTY STRINGS EACH ALL NONE)
string(TOUPPER "${KN_CHECKS}" kn_checks)
if(NOT kn_checks MATCHES "^(EACH|ALL|NONE)$")
    message(FATAL_ERROR "KN_CHECKS is ${KN_CHECKS}: EACH, ALL or NONE")
endif()

# kn_check(<name> <what it checks>)
function(kn_check name summary)
    set(KN_CHECK_${name} AUTO CACHE STRING "${summary}: AUTO, ON or OFF")
    set_property(CACHE KN_CHECK_${name} PROPERTY STRINGS AUTO ON OFF)
    set_property(GLOBAL APPEND PROPERTY KN_CHECKS ${name})
    set_property(GLOBAL PROPERTY KN_CHECK_${name}_SUMMARY "${summary}")
    string(TOUPPER "${KN_CHECK_${name}}" mode)
    if(kn_checks STREQUAL "ALL")
        set(mode ON)
    elseif(kn_checks STREQUAL "NONE")
        set(mode OFF)
    elseif(mode AND NOT mode STREQUAL "AUTO")
        set(mode ON)
    elseif(NOT mode)
        set(mode OFF)
    endif()
    set_property(GLOBAL PROPERTY KN_CHECK_${name}_MODE ${mode})
    if(mode STREQUAL "OFF")
        set(KN_CHECK_${name}_ON FALSE CACHE INTERNAL "")
    else()
        set(KN_CHECK_${name}_ON TRUE CACHE INTERNAL "")
    endif()
endfunction()

# kn_check_unmet(<name> <what is missing> <Debian package>): a required check stops the
# configure; one on AUTO is turned off, and the report names what to install.
function(kn_check_unmet name missing debian_package)
    get_property(mode GLOBAL PROPERTY KN_CHECK_${name}_MODE)
    if(mode STREQUAL "ON")
        message(FATAL_ERROR "${missing} not found: it comes with the Debian package "
            "${debian_package} (apt-get install ${debian_package}); the check KN_CHECK_${name} "
            "needs it")
    endif()
    set_property(GLOBAL APPEND PROPERTY KN_CHECK_${name}_MISSING "${missing}")
    set_property(GLOBAL APPEND PROPERTY KN_CHECK_${name}_PACKAGES ${debian_package})
    set(KN_CHECK_${name}_ON FALSE CACHE INTERNAL "")
endfunction()

# kn_check_program(<name> <variable> <program or list of names> <Debian package>)
function(kn_check_program name variable names debian_package)
    get_property(mode GLOBAL PROPERTY KN_CHECK_${name}_MODE)
    if(mode STREQUAL "OFF")
        return()
    endif()
    find_program(${variable} NAMES ${names})
    if(NOT ${variable})
        list(JOIN names " or " names)
        kn_check_unmet(${name} "${names}" ${debian_package})
    endif()
endfunction()

# kn_check_file(<name> <variable> <file> <folders> <Debian package>): a file that is no
# program on PATH, such as a plugin or a daemon started on demand.
function(kn_check_file name variable file folders debian_package)
    get_property(mode GLOBAL PROPERTY KN_CHECK_${name}_MODE)
    if(mode STREQUAL "OFF")
        return()
    endif()
    find_file(${variable} NAMES ${file} PATHS ${folders} NO_DEFAULT_PATH)
    if(NOT ${variable})
        kn_check_unmet(${name} ${file} ${debian_package})
    endif()
endfunction()

# kn_check_python_module(<name> <module> <Debian package>): for the checks written in Python,
# which run Debian's own, whatever else is first on PATH.
function(kn_check_python_module name module debian_package)
    get_property(mode GLOBAL PROPERTY KN_CHECK_${name}_MODE)
    if(mode STREQUAL "OFF")
        return()
    endif()
    execute_process(COMMAND /usr/bin/python3 -c "import ${module}" RESULT_VARIABLE failed
        OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        kn_check_unmet(${name} "Python module ${module} (for /usr/bin/python3)" ${debian_package})
    endif()
endfunction()

# kn_check_face(<language> <family> <Debian package>): a face a language's texts are drawn in
# that the build's faces lack, looked up through fontconfig. Where KN_CHECKS is ALL, a missing
# one stops the configure, and KN_FACE_REQUIRED is true: the tests in that language fail, not
# skip, should it be gone when they run. Otherwise they skip where it is missing, naming the
# package, and the report says so.
set(KN_FACE_REQUIRED FALSE)
if(kn_checks STREQUAL "ALL")
    set(KN_FACE_REQUIRED TRUE)
endif()
function(kn_check_face language family debian_package)
    find_program(KN_FC_LIST fc-list)
    set(state "unknown, no fc-list to ask: the tests look for it themselves")
    if(KN_FC_LIST)
        execute_process(COMMAND ${KN_FC_LIST} ":family=${family}" family
            OUTPUT_VARIABLE found ERROR_QUIET)
        if(found)
            set(state "found")
        else()
            set(state "missing: apt-get install ${debian_package}; the tests in ${language} skip")
        endif()
    endif()
    if(KN_FACE_REQUIRED AND NOT state STREQUAL "found")
        if(NOT KN_FC_LIST)
            message(FATAL_ERROR "fc-list not found: it comes with the Debian package fontconfig "
                "(apt-get install fontconfig); KN_CHECKS=ALL needs it to find the faces of "
                "app/languages/languages.txt")
        endif()
        message(FATAL_ERROR "${family}, the face ${language} is drawn in, not found: it comes "
            "with the Debian package ${debian_package} (apt-get install ${debian_package}); the "
            "tests in ${language} need it, and KN_CHECKS=ALL requires them")
    endif()
    set_property(GLOBAL APPEND PROPERTY KN_FACES ${language})
    set_property(GLOBAL PROPERTY KN_FACE_${language} "${family}")
    set_property(GLOBAL PROPERTY KN_FACE_${language}_STATE "${state}")
endfunction()

# kn_check_script(<check> <test> <script> <arguments>...): a test that runs a script of the
# calling folder, with Debian's Python for a .py and with bash otherwise, added only when its
# check is on. Its labels are its tier, program, and the check's name in small letters. It runs in
# Russian's real locale, whatever the caller's, with the tests' locales at LOCPATH: the session
# of tests/program/harness.py runs the game in the language the script names, or in Russian.
function(kn_check_script check test script)
    if(KN_CHECK_${check}_ON)
        set(interpreter bash)
        if(script MATCHES "\\.py$")
            set(interpreter /usr/bin/python3)
        endif()
        add_test(NAME ${test} COMMAND ${interpreter} ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${ARGN})
        string(TOLOWER ${check} label)
        set_tests_properties(${test} PROPERTIES LABELS "program;${label}"
            ENVIRONMENT "LC_ALL=${KN_LOCALE_ru}.UTF-8;${KN_LOCPATH}" FIXTURES_REQUIRED locales)
    endif()
endfunction()

function(kn_report_checks)
    get_property(checks GLOBAL PROPERTY KN_CHECKS)
    message(STATUS "Checks beyond the build and GoogleTest "
        "(KN_CHECK_<name>=AUTO|ON|OFF, or KN_CHECKS=ALL|NONE for all):")
    foreach(name IN LISTS checks)
        get_property(summary GLOBAL PROPERTY KN_CHECK_${name}_SUMMARY)
        get_property(mode GLOBAL PROPERTY KN_CHECK_${name}_MODE)
        get_property(missing GLOBAL PROPERTY KN_CHECK_${name}_MISSING)
        get_property(packages GLOBAL PROPERTY KN_CHECK_${name}_PACKAGES)
        if(mode STREQUAL "OFF")
            set(state "off")
            set(why "KN_CHECK_${name} is OFF")
            if(kn_checks STREQUAL "NONE")
                set(why "KN_CHECKS is NONE")
            endif()
        elseif(missing)
            set(state "off")
            list(JOIN missing ", " missing)
            list(REMOVE_DUPLICATES packages)
            list(JOIN packages " " packages)
            set(why "missing ${missing}: apt-get install ${packages}")
        elseif(mode STREQUAL "ON")
            set(state "on, required")
        else()
            set(state "on, found")
        endif()
        string(SUBSTRING "${state}              " 0 14 state)
        string(SUBSTRING "${name}              " 0 14 label)
        message(STATUS "  ${state}${label}${summary}")
        if(state MATCHES "^off")
            message(STATUS "                ${why}")
        endif()
    endforeach()
    get_property(languages GLOBAL PROPERTY KN_FACES)
    if(languages)
        message(STATUS "Faces beyond the build's, of the languages of "
            "app/languages/languages.txt (required with KN_CHECKS=ALL):")
    endif()
    foreach(language IN LISTS languages)
        get_property(family GLOBAL PROPERTY KN_FACE_${language})
        get_property(state GLOBAL PROPERTY KN_FACE_${language}_STATE)
        string(SUBSTRING "${language}              " 0 14 label)
        message(STATUS "  ${label}${family}: ${state}")
    endforeach()
endfunction()
