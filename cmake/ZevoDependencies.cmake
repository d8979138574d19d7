# The libraries the core links, one line each.  Our build finds them here; the installed package runs
# this file again, so that a program linking a static zevo finds the same libraries, and zevo.pc lists
# their pkg-config modules.
#
#   zevo_dependency(<pkg-config module> <find_package name> <imported target>)
#
# With the package name PkgConfig the module is found through pkg-config as PkgConfig::<module>.
# Afterwards ZEVO_DEPENDENCY_TARGETS and ZEVO_DEPENDENCY_MODULES list what was found, and
# ZEVO_MISSING_DEPENDENCIES what was not.

macro(zevo_dependency module package target)
  if(NOT TARGET ${target})
    if("${package}" STREQUAL "PkgConfig")
      find_package(PkgConfig QUIET)
      if(PKG_CONFIG_FOUND)
        pkg_check_modules(${module} QUIET IMPORTED_TARGET ${module})
      endif()
    else()
      find_package(${package} QUIET)
    endif()
  endif()
  if(TARGET ${target})
    list(APPEND ZEVO_DEPENDENCY_TARGETS ${target})
    list(APPEND ZEVO_DEPENDENCY_MODULES ${module})
  else()
    list(APPEND ZEVO_MISSING_DEPENDENCIES "${module}")
  endif()
endmacro()

set(ZEVO_DEPENDENCY_TARGETS)
set(ZEVO_DEPENDENCY_MODULES)
set(ZEVO_MISSING_DEPENDENCIES)

zevo_dependency(freetype2 Freetype Freetype::Freetype)
zevo_dependency(fontconfig Fontconfig Fontconfig::Fontconfig)
zevo_dependency(libpng PNG PNG::PNG)
