# Our own code builds warning-free; warnings are errors.
function(zevo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# A layer library made of every .cpp in its folder (not its subfolders).
function(zevo_layer name folder)
  cmake_parse_arguments(ARG "" "" "PUBLIC_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  add_library(${name} STATIC ${sources} "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS})
  zevo_warnings(${name})
endfunction()

# The font substitutes file: its text is compiled into `target` (FontSubstitutes.h), and the file is
# installed for programs that want the same faces from their own fontconfig setup.
function(zevo_font_substitutes target file)
  set(path "${CMAKE_SOURCE_DIR}/${file}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
  file(READ "${path}" ZEVO_FONT_SUBSTITUTES)
  set(generated "${CMAKE_BINARY_DIR}/generated/FontSubstitutes.cpp")
  configure_file("${CMAKE_SOURCE_DIR}/cmake/FontSubstitutes.cpp.in" "${generated}" @ONLY)
  target_sources(${target} PRIVATE "${generated}")
  include(GNUInstallDirs)
  install(FILES "${path}" DESTINATION "${CMAKE_INSTALL_DATADIR}/zevo/fontconfig")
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
  target_compile_definitions(${name} PRIVATE ZEVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  zevo_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
