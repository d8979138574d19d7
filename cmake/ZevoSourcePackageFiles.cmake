# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE).  The source package holds the
# files git tracks: whatever else lies in the source tree (build folders, fuzzer findings, notes, files
# of other tools) stays out, however it is named.  Without git the patterns of ZevoSourcePackage.cmake
# alone decide.
if(NOT CPACK_INSTALLED_DIRECTORIES)
  return()  # a binary package, made from the install rules
endif()
find_program(ZEVO_GIT git)
if(NOT ZEVO_GIT)
  return()
endif()
execute_process(COMMAND "${ZEVO_GIT}" rev-parse --show-toplevel WORKING_DIRECTORY "${CPACK_ZEVO_SOURCE_DIR}"
                OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
file(REAL_PATH "${CPACK_ZEVO_SOURCE_DIR}" source)
# A tree unpacked inside someone's checkout is not ours to list: its files are all untracked there.
if(failed OR NOT top STREQUAL source)
  return()
endif()

# Untracked files and folders (ignored ones too; a wholly untracked folder as one line ending in "/").
execute_process(COMMAND "${ZEVO_GIT}" -c core.quotePath=false ls-files --others --directory
                WORKING_DIRECTORY "${CPACK_ZEVO_SOURCE_DIR}" OUTPUT_VARIABLE untracked
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "([][.*+?^$()|{}\\])" "\\\\\\1" prefix "${CPACK_ZEVO_SOURCE_DIR}/")
string(REPLACE "\n" ";" untracked "${untracked}")
foreach(path IN LISTS untracked)
  if(path STREQUAL "")
    continue()
  endif()
  # git quotes a name with control characters, quotes or backslashes: no pattern could match it safely.
  if(path MATCHES "^\"")
    message(FATAL_ERROR "The source package cannot leave out the untracked ${path}: move it out of the tree")
  endif()
  string(REGEX REPLACE "([][.*+?^$()|{}\\])" "\\\\\\1" path "${path}")
  if(NOT path MATCHES "/$")
    string(APPEND path "$")
  endif()
  list(APPEND CPACK_IGNORE_FILES "^${prefix}${path}")
endforeach()
