# Generates version.h from the project version and the build number.
set(KELPO_VERSION_TEXT
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH} Build ${KELPO_BUILD_NUMBER}")
configure_file(${CMAKE_SOURCE_DIR}/cmake/version.h.in ${CMAKE_BINARY_DIR}/generated/version.h @ONLY)
add_library(kelpo_version INTERFACE)
target_include_directories(kelpo_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
