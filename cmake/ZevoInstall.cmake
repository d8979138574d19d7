# What `cmake --install` puts under the prefix: the libraries, the public headers under include/zevo/,
# the CMake package (find_package(zevo), targets zevo::zevo, zevo::qt and zevo::quick), pkg-config files
# for the core (zevo.pc) and, when it is built, the Qt host (zevo-qt.pc), the QML module Zevo of the Qt
# Quick host under <libdir>/qml/Zevo, the Qt Designer plugin under Qt's plugin folder (designer/), the
# licence and the change log.
include(CMakePackageConfigHelpers)

set(ZEVO_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/zevo")

install(TARGETS zevo EXPORT zevoTargets
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
        LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
        RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
        FILE_SET HEADERS DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
        FILE_SET generated DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(EXPORT zevoTargets NAMESPACE zevo:: DESTINATION "${ZEVO_CMAKE_DIR}")
if(TARGET zevo_qt)
  install(TARGETS zevo_qt EXPORT zevoQtTargets
          ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
          LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
          RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
          FILE_SET HEADERS DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
          FILE_SET generated DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
  install(EXPORT zevoQtTargets NAMESPACE zevo:: DESTINATION "${ZEVO_CMAKE_DIR}")
endif()
# The Quick host: its library with the others, its QML module in a folder that a program adds to its
# engine's import path (the package gives it as zevo_QML_IMPORT_DIR).
set(ZEVO_QML_IMPORT_DIR "${CMAKE_INSTALL_LIBDIR}/qml")
if(TARGET zevo_quick)
  install(TARGETS zevo_quick EXPORT zevoQuickTargets
          ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
          LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
          RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
          FILE_SET HEADERS DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
          FILE_SET generated DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
  install(EXPORT zevoQuickTargets NAMESPACE zevo:: DESTINATION "${ZEVO_CMAKE_DIR}")
  install(FILES "${ZEVO_QML_MODULE_DIR}/qmldir" "${ZEVO_QML_MODULE_DIR}/zevo_quick.qmltypes"
          DESTINATION "${ZEVO_QML_IMPORT_DIR}/Zevo")
  if(TARGET zevo_quickplugin)
    install(TARGETS zevo_quickplugin LIBRARY DESTINATION "${ZEVO_QML_IMPORT_DIR}/Zevo")
  endif()
endif()

# The Qt Designer plugin, where Designer looks for plugins (ZEVO_DESIGNER_PLUGIN_DIR).
if(TARGET zevo_designerplugin)
  install(TARGETS zevo_designerplugin LIBRARY DESTINATION "${ZEVO_DESIGNER_PLUGIN_DIR}")
endif()

configure_package_config_file(cmake/zevoConfig.cmake.in "${PROJECT_BINARY_DIR}/zevoConfig.cmake"
                              INSTALL_DESTINATION "${ZEVO_CMAKE_DIR}" PATH_VARS ZEVO_QML_IMPORT_DIR)
write_basic_package_version_file("${PROJECT_BINARY_DIR}/zevoConfigVersion.cmake" COMPATIBILITY ${ZEVO_COMPATIBILITY})
install(FILES "${PROJECT_BINARY_DIR}/zevoConfig.cmake" "${PROJECT_BINARY_DIR}/zevoConfigVersion.cmake"
              cmake/ZevoDependencies.cmake
        DESTINATION "${ZEVO_CMAKE_DIR}")

# pkg-config: the prefix is found from the file's own place, so the installed tree can move.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(ZEVO_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH ZEVO_PC_PREFIX "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
  string(REGEX REPLACE "/$" "" ZEVO_PC_PREFIX "${ZEVO_PC_PREFIX}")
  set(ZEVO_PC_PREFIX "\${pcfiledir}/${ZEVO_PC_PREFIX}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
  set(ZEVO_PC_${dir} "${CMAKE_INSTALL_${dir}}")
  if(NOT IS_ABSOLUTE "${ZEVO_PC_${dir}}")
    set(ZEVO_PC_${dir} "\${prefix}/${ZEVO_PC_${dir}}")
  endif()
endforeach()
list(JOIN ZEVO_DEPENDENCY_MODULES " " ZEVO_PC_REQUIRES)
configure_file(cmake/zevo.pc.in "${PROJECT_BINARY_DIR}/zevo.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/zevo.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
# The Qt host's public headers include Qt's and the core's, so its file requires both publicly.
if(TARGET zevo_qt)
  configure_file(cmake/zevo-qt.pc.in "${PROJECT_BINARY_DIR}/zevo-qt.pc" @ONLY)
  install(FILES "${PROJECT_BINARY_DIR}/zevo-qt.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
endif()

install(FILES LICENSE CHANGELOG.md DESTINATION "${CMAKE_INSTALL_DOCDIR}")
# The font substitutes, for programs that want the chart's faces from their own fontconfig setup.
install(FILES zevo/graphics/fontconfig/zevo-substitutes.conf DESTINATION "${CMAKE_INSTALL_DATADIR}/zevo/fontconfig")
