include(GenerateExportHeader)

# Our own code builds warning-free: warnings are errors wherever we build for ourselves.
function(zevo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${ZEVO_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()

# A library users link, zevo::<export name>: made of the objects of its layers (zevo_layer), shared or
# static as BUILD_SHARED_LIBS says.  A shared one exports only the public API: what its layers' public
# headers declare, marked with <macro>_EXPORT from the generated header <zevo/<export header>>.
function(zevo_library target)
  cmake_parse_arguments(ARG "" "EXPORT_NAME;EXPORT_MACRO;EXPORT_HEADER" "" ${ARGN})
  add_library(${target})
  add_library(zevo::${ARG_EXPORT_NAME} ALIAS ${target})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${ARG_EXPORT_NAME}
    VERSION ${PROJECT_VERSION}
    # 0.x releases may break the ABI with every minor version.
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
  target_compile_features(${target} PUBLIC cxx_std_20)
  set(include "${PROJECT_BINARY_DIR}/include")
  generate_export_header(${target} BASE_NAME ${ARG_EXPORT_MACRO}
                         EXPORT_FILE_NAME "${include}/zevo/${ARG_EXPORT_HEADER}")
  # Generated headers are a file set of their own: the build tree may lie inside the source tree.
  target_sources(${target} PUBLIC FILE_SET generated TYPE HEADERS BASE_DIRS "${include}"
                 FILES "${include}/zevo/${ARG_EXPORT_HEADER}")
endfunction()

# A layer of the component: every .cpp in zevo/<folder> (not its subfolders), compiled once for
# `LIBRARY`.  Its objects also make the static archive zevo_<folder> (slashes as underscores), which
# links the archives of the layers BELOW: tests link their layer's archive, so a layer that reaches
# above itself fails to link its tests, and tests, benchmarks and the demo can use internal classes
# whatever kind of library users get.  HEADERS are the folder's public headers: installed, documented
# and marked for export.  ARCHIVE names the archive where zevo_<folder> is taken by a library.
function(zevo_layer folder)
  cmake_parse_arguments(ARG "" "LIBRARY;ARCHIVE" "BELOW;LIBS;HEADERS" ${ARGN})
  string(REPLACE "/" "_" name "zevo_${folder}")
  if(ARG_ARCHIVE)
    set(name ${ARG_ARCHIVE})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/zevo/${folder}/*.cpp")

  add_library(${name}_objects OBJECT ${sources})
  set_property(GLOBAL APPEND PROPERTY ZEVO_LAYER_OBJECTS ${name}_objects)
  target_include_directories(${name}_objects PUBLIC "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/include")
  target_compile_features(${name}_objects PUBLIC cxx_std_20)
  target_link_libraries(${name}_objects PUBLIC ${ARG_LIBS})
  # Hidden unless marked for export: what a shared library shows of the layer.
  set_target_properties(${name}_objects PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  get_target_property(type ${ARG_LIBRARY} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set_target_properties(${name}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_definitions(${name}_objects PRIVATE ${ARG_LIBRARY}_EXPORTS)
  endif()
  zevo_warnings(${name}_objects)

  add_library(${name} STATIC EXCLUDE_FROM_ALL)
  target_link_libraries(${name} PUBLIC ${name}_objects ${ARG_BELOW})

  target_sources(${ARG_LIBRARY} PRIVATE $<TARGET_OBJECTS:${name}_objects>)
  list(TRANSFORM ARG_HEADERS PREPEND "${PROJECT_SOURCE_DIR}/zevo/${folder}/")
  target_sources(${ARG_LIBRARY} PUBLIC FILE_SET HEADERS BASE_DIRS "${PROJECT_SOURCE_DIR}" FILES ${ARG_HEADERS})
endfunction()

# The font substitutes file: its text is compiled into `target` (FontSubstitutes.h), so that an
# installed zevo needs no data files.
function(zevo_font_substitutes target file)
  set(path "${PROJECT_SOURCE_DIR}/${file}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
  file(READ "${path}" ZEVO_FONT_SUBSTITUTES)
  set(generated "${PROJECT_BINARY_DIR}/generated/FontSubstitutes.cpp")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/FontSubstitutes.cpp.in" "${generated}" @ONLY)
  target_sources(${target} PRIVATE "${generated}")
endfunction()

# One GoogleTest executable per folder of tests/, registered with CTest.
function(zevo_test_folder name folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  # Tests that read files of the repository (seeds, images) find them from here.
  target_compile_definitions(${name} PRIVATE ZEVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  zevo_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
