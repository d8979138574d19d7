# The source package: `cpack --config CPackSourceConfig.cmake` in a build folder writes
# zevo-<version>.tar.gz (and its SHA-256), one folder zevo-<version>/ holding the files git tracks, as
# FetchContent_Declare(zevo URL ...) or a plain `cmake -S` expects them.  Included at the top level only.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR TGZ)  # `cpack` alone: what `cmake --install` puts under the prefix, as one archive
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}")
set(CPACK_SOURCE_INSTALLED_DIRECTORIES "${PROJECT_SOURCE_DIR};/")

# What is never a source, also where git cannot say what it tracks (a tree unpacked from this
# package): version control, build folders, caches, fuzzer findings and editor files.
function(zevo_regex_escape out text)
  string(REGEX REPLACE "([][.*+?^$()|{}\\])" "\\\\\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
zevo_regex_escape(source "${PROJECT_SOURCE_DIR}")
zevo_regex_escape(binary "${PROJECT_BINARY_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
    "/\\.git/" "/\\.git$" "^${source}/build/" "^${binary}/" "/\\.ccache" "/\\.cache/"
    "/(crash|leak|timeout|oom|slow-unit)-[0-9a-f]+$" "/fuzz-[0-9]+\\.log$"
    "~$" "\\.sw[op]$" "/\\.#" "/#[^/]*#$" "/\\.vscode/" "/\\.idea/")

# When cpack runs, the source package leaves out everything git does not track (ZevoSourcePackageFiles.cmake).
set(CPACK_ZEVO_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/ZevoSourcePackageFiles.cmake")
include(CPack)
