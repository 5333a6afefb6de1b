# SPDX-License-Identifier: MIT
# The checks that need programs beyond the build packages and GoogleTest. Each has a cache
# option KN_CHECK_<name>:
#   AUTO (the default)  on when what it needs is found, otherwise off
#   ON                  what it needs is required: a missing piece stops the configure
#   OFF                 off
# KN_CHECKS sets them all at once: ALL makes every check ON, as scripts/test.sh and CI have it;
# NONE makes every one OFF, as the Debian package's build has it; EACH (the default) leaves each
# to its own option. A check's tests go inside if(KN_CHECK_<name>_ON), or come from
# kn_check_script().
# The configure ends with feature_summary() (the top CMakeLists.txt): each check is a feature
# there, on or off and why, added by kn_report_checks() once the last one has looked; each
# program, file or Python module a check looks for, and each face of kn_check_face(), a package
# (kn_package()) under its Debian package, REQUIRED where a check that needs it is ON. So a
# missing piece turns an AUTO check off, and stops the configure of an ON one once the summary
# has named every package to install.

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

# kn_check_needs(<name> <what> <Debian package> <found>): what a check looked for, for the
# summary; without it the check is off.
function(kn_check_needs name what debian_package found)
    get_property(mode GLOBAL PROPERTY KN_CHECK_${name}_MODE)
    set(type OPTIONAL)
    if(mode STREQUAL "ON")
        set(type REQUIRED)
    endif()
    kn_package("${what}" ${debian_package} ${found} ${type})
    set_property(GLOBAL APPEND PROPERTY "KN_NEEDED_BY_${what}" ${name})
    if(NOT found)
        set_property(GLOBAL APPEND PROPERTY KN_CHECK_${name}_PACKAGES ${debian_package})
        set(KN_CHECK_${name}_ON FALSE CACHE INTERNAL "")
    endif()
endfunction()

# kn_check_unmet(<name> <what is missing>... <Debian package>): a required check stops the
# configure; one on AUTO is turned off, and the summary names what to install. What is missing
# may come in pieces, to be joined.
function(kn_check_unmet name)
    list(POP_BACK ARGN debian_package)
    string(JOIN "" missing ${ARGN})
    kn_check_needs(${name} "${missing}" ${debian_package} FALSE)
endfunction()

# kn_check_program(<name> <variable> <program or list of names> <Debian package>)
function(kn_check_program name variable names debian_package)
    get_property(mode GLOBAL PROPERTY KN_CHECK_${name}_MODE)
    if(mode STREQUAL "OFF")
        return()
    endif()
    find_program(${variable} NAMES ${names})
    list(JOIN names " or " what)
    if(${variable})
        kn_check_needs(${name} "${what}" ${debian_package} TRUE)
    else()
        kn_check_unmet(${name} "${what}" ${debian_package})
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
    if(${variable})
        kn_check_needs(${name} ${file} ${debian_package} TRUE)
    else()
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
        kn_check_unmet(${name} "Python module ${module}" ${debian_package})
    else()
        kn_check_needs(${name} "Python module ${module}" ${debian_package} TRUE)
    endif()
endfunction()

# kn_check_face(<language> <family> <Debian package>): a face a language's texts are drawn in
# that the build's faces lack, looked up through fontconfig. Where KN_CHECKS is ALL, it is
# required, and KN_FACE_REQUIRED is true: the tests in that language fail, not skip, should it
# be gone when they run. Otherwise they skip where it is missing, naming the package.
set(KN_FACE_REQUIRED FALSE)
set(kn_face_type OPTIONAL)
if(kn_checks STREQUAL "ALL")
    set(KN_FACE_REQUIRED TRUE)
    set(kn_face_type REQUIRED)
endif()
function(kn_check_face language family debian_package)
    find_program(KN_FC_LIST fc-list)
    if(NOT KN_FC_LIST)
        kn_package(fc-list fontconfig FALSE ${kn_face_type}
            "to find the faces of app/languages/languages.txt, which the tests otherwise look for themselves")
        return()
    endif()
    kn_package(fc-list fontconfig TRUE ${kn_face_type} "to find the faces of app/languages/languages.txt")
    execute_process(COMMAND ${KN_FC_LIST} ":family=${family}" family
        OUTPUT_VARIABLE found ERROR_QUIET)
    set(found_it FALSE)
    if(found)
        set(found_it TRUE)
    endif()
    set(without "skip")
    if(KN_FACE_REQUIRED)
        set(without "fail (KN_CHECKS=ALL)")
    endif()
    kn_package("${family}" ${debian_package} ${found_it} ${kn_face_type}
        "the face of the tests in ${language}, which ${without} without it")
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

# kn_check_cases(<check> <prefix> <script>): a test <prefix>_<case> for each case that the
# script lists with --list, run one at a time: each starts a desktop, heavy for a small machine.
function(kn_check_cases check prefix script)
    if(KN_CHECK_${check}_ON)
        execute_process(COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/${script} --list
            OUTPUT_VARIABLE cases OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        string(REPLACE "\n" ";" cases "${cases}")
    endif()
    foreach(case IN LISTS cases)
        string(REPLACE "-" "_" test ${prefix}_${case})
        kn_check_script(${check} ${test} ${script} $<TARGET_FILE:krestiki-noliki> ${case})
        if(TEST ${test})
            set_tests_properties(${test} PROPERTIES RESOURCE_LOCK desktops TIMEOUT 120)
        endif()
    endforeach()
endfunction()

# kn_report_checks(): once the last check has looked, each is a feature of the summary, with why
# it is off, and each thing looked for names the checks that need it.
function(kn_report_checks)
    get_property(packages GLOBAL PROPERTY KN_PACKAGES)
    foreach(what IN LISTS packages)
        get_property(checks GLOBAL PROPERTY "KN_NEEDED_BY_${what}")
        if(checks)
            list(REMOVE_DUPLICATES checks)
            list(LENGTH checks count)
            list(JOIN checks ", " checks)
            if(count GREATER 1)
                set_package_properties("${what}" PROPERTIES PURPOSE "for the checks ${checks}")
            else()
                set_package_properties("${what}" PROPERTIES PURPOSE "for the check ${checks}")
            endif()
        endif()
    endforeach()
    get_property(checks GLOBAL PROPERTY KN_CHECKS)
    foreach(name IN LISTS checks)
        get_property(summary GLOBAL PROPERTY KN_CHECK_${name}_SUMMARY)
        get_property(mode GLOBAL PROPERTY KN_CHECK_${name}_MODE)
        get_property(packages GLOBAL PROPERTY KN_CHECK_${name}_PACKAGES)
        set(option "KN_CHECK_${name}=${mode}")
        if(NOT kn_checks STREQUAL "EACH")
            set(option "KN_CHECKS=${kn_checks}")
        endif()
        if(packages)
            list(REMOVE_DUPLICATES packages)
            list(JOIN packages " " packages)
            if(mode STREQUAL "ON")
                string(APPEND summary " [${option}: required, install ${packages}]")
            else()
                string(APPEND summary " [${option}: install ${packages}]")
            endif()
        elseif(NOT mode STREQUAL "AUTO")
            string(APPEND summary " [${option}]")
        endif()
        add_feature_info(${name} KN_CHECK_${name}_ON "${summary}")
    endforeach()
endfunction()
