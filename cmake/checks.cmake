# SPDX-License-Identifier: MIT
# The checks that need programs beyond the build packages and GoogleTest. Each has a cache
# option KN_CHECK_<name>:
#   AUTO (the default)  on when what it needs is found, otherwise off, with the reason printed
#   ON                  what it needs is required: a missing piece stops the configure
#   OFF                 off
# KN_CHECKS sets them all at once: ALL makes every check ON, as scripts/test.sh and CI have it;
# NONE makes every one OFF, as the Debian package's build has it; EACH (the default) leaves each
# to its own option. A check's tests go inside if(KN_CHECK_<name>_ON), or come from
# kn_check_script(); kn_report_checks() prints which are on and which are off.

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
endfunction()
