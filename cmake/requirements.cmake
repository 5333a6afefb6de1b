# SPDX-License-Identifier: MIT
# What the build takes from the system stops the configure, when missing, with the name of the
# Debian package that brings it: a newcomer knows what to install. What it found, and what the
# checks (cmake/checks.cmake) looked for, is in the summary the top CMakeLists.txt ends with.
include(FeatureSummary)

# kn_package(<what> <Debian package> <found> <TYPE> [<purpose>]): a program, a file, a module
# or a face, found or not, as a package of the summary, under the Debian package it comes with
# (none, "", for one of find_package, whose components may come with several: the purpose
# names them). The summary keeps the strongest TYPE it was given; a REQUIRED one missing stops
# the configure there (FATAL_ON_MISSING_REQUIRED_PACKAGES).
function(kn_package what debian_package found type)
    get_property(known GLOBAL PROPERTY KN_PACKAGES)
    if(NOT what IN_LIST known)
        set_property(GLOBAL APPEND PROPERTY KN_PACKAGES "${what}")
        if(found)
            set_property(GLOBAL APPEND PROPERTY PACKAGES_FOUND "${what}")
            set(description "from the Debian package ${debian_package}")
        else()
            set_property(GLOBAL APPEND PROPERTY PACKAGES_NOT_FOUND "${what}")
            set(description "install the Debian package ${debian_package}")
        endif()
        if(debian_package)
            set_package_properties("${what}" PROPERTIES DESCRIPTION "${description}")
        endif()
    endif()
    set_package_properties("${what}" PROPERTIES TYPE ${type})
    # Each purpose once, however many faces fc-list looked for.
    if(ARGC GREATER 4)
        get_property(purposes GLOBAL PROPERTY "KN_PACKAGE_PURPOSES_${what}")
        if(NOT ARGV4 IN_LIST purposes)
            set_property(GLOBAL APPEND PROPERTY "KN_PACKAGE_PURPOSES_${what}" "${ARGV4}")
            set_package_properties("${what}" PROPERTIES PURPOSE "${ARGV4}")
        endif()
    endif()
endfunction()

# kn_require_package(<Debian package> <find_package arguments>...)
macro(kn_require_package debian_package name)
    find_package(${name} ${ARGN} QUIET)
    if(NOT ${name}_FOUND)
        set(kn_missing ${name} ${ARGN})
        list(JOIN kn_missing " " kn_missing)
        message(FATAL_ERROR "${kn_missing} not found: it comes with the Debian package "
            "${debian_package} (apt-get install ${debian_package})")
    endif()
    # Qt's components come with several packages: each one's is named beside it.
    cmake_parse_arguments(kn_require "" "" COMPONENTS ${ARGN})
    if(kn_require_COMPONENTS)
        list(JOIN kn_require_COMPONENTS " " kn_components)
        kn_package(${name} "" TRUE REQUIRED
            "${kn_components}, from the Debian package ${debian_package}")
    else()
        kn_package(${name} ${debian_package} TRUE REQUIRED)
    endif()
endmacro()

# kn_require_module(<Debian package> <prefix> <pkg-config module>): PkgConfig::<prefix>
macro(kn_require_module debian_package prefix module)
    find_package(PkgConfig QUIET)
    if(PkgConfig_FOUND)
        pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${module})
    endif()
    if(NOT ${prefix}_FOUND)
        message(FATAL_ERROR "${module} not found: it comes with the Debian packages pkg-config "
            "and ${debian_package} (apt-get install pkg-config ${debian_package})")
    endif()
    kn_package(${module} ${debian_package} TRUE REQUIRED)
endmacro()
