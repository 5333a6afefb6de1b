# SPDX-License-Identifier: MIT
# What the build takes from the system stops the configure, when missing, with the name of the
# Debian package that brings it: a newcomer knows what to install.

# kn_require_package(<Debian package> <find_package arguments>...)
macro(kn_require_package debian_package name)
    find_package(${name} ${ARGN} QUIET)
    if(NOT ${name}_FOUND)
        set(kn_missing ${name} ${ARGN})
        list(JOIN kn_missing " " kn_missing)
        message(FATAL_ERROR "${kn_missing} not found: it comes with the Debian package "
            "${debian_package} (apt-get install ${debian_package})")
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
endmacro()
