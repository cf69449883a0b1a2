# One area folder under src/ becomes two static libraries:
#   <area>        logic (every file outside a forms/ folder; never Qt Widgets)
#   <area>_forms  screens (files under forms/ folders, and src/platform/widgets)
# An area without sources of a kind still gets an (interface) target so that
# the areas above can name it.
#
# With LAYERS, each listed folder of the area is a library of its own,
# <area>_<folder> (and <area>_<folder>_forms when it has screens), linked to
# the folder before it, lowest first; <area> and <area>_forms then gather
# them for the areas above. Every folder of the area must be listed.
#
# Areas, and the layers inside one, may include only what comes before them:
# a build-time check (kelpo_layer_check) fails the build on an include that
# runs back up, so a cycle cannot form.
function(kelpo_area area)
  cmake_parse_arguments(A "" "" "LIBS;FORMS_LIBS;LAYERS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY KELPO_AREAS ${area})
  set(dir ${CMAKE_SOURCE_DIR}/src/${area})
  if(NOT A_LAYERS)
    _kelpo_sources(${dir} logic forms)
    _kelpo_library(${area} "${logic}" "${A_LIBS}")
    _kelpo_library(${area}_forms "${forms}" "${area};${A_FORMS_LIBS}")
    return()
  endif()

  file(GLOB folders LIST_DIRECTORIES true ${dir}/*)
  foreach(f IN LISTS folders)
    get_filename_component(name ${f} NAME)
    if(IS_DIRECTORY ${f} AND NOT name IN_LIST A_LAYERS)
      message(FATAL_ERROR "src/${area}/${name} is not in the layers of ${area}: add it to LAYERS")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY KELPO_LAYERS_${area} ${A_LAYERS})

  set(below ${A_LIBS})
  set(below_forms ${A_FORMS_LIBS})
  set(all_forms "")
  foreach(layer IN LISTS A_LAYERS)
    set(target ${area}_${layer})
    _kelpo_sources(${dir}/${layer} logic forms)
    _kelpo_library(${target} "${logic}" "${below}")
    if(forms)
      _kelpo_library(${target}_forms "${forms}" "${target};${below_forms}")
      set(below_forms ${target}_forms)
      list(APPEND all_forms ${target}_forms)
    endif()
    set(below ${target})
  endforeach()
  add_library(${area} INTERFACE)
  target_link_libraries(${area} INTERFACE ${below})
  add_library(${area}_forms INTERFACE)
  target_link_libraries(${area}_forms INTERFACE ${area} ${all_forms} ${A_FORMS_LIBS})
endfunction()

# Splits the sources under `dir` into logic and screens.
function(_kelpo_sources dir logic_var forms_var)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(logic "")
  set(forms "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${f})
    if(rel MATCHES "(^|/)forms/" OR rel MATCHES "^platform/widgets/")
      list(APPEND forms ${f})
    else()
      list(APPEND logic ${f})
    endif()
  endforeach()
  set(${logic_var} ${logic} PARENT_SCOPE)
  set(${forms_var} ${forms} PARENT_SCOPE)
endfunction()

function(_kelpo_library name sources libs)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${libs})
    target_precompile_headers(${name} PRIVATE <QtCore/QString> <QtCore/QDateTime> <QtCore/QByteArray>)
    add_dependencies(${name} kelpo_layer_check)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${libs})
  endif()
endfunction()

# The include check of the areas and layers declared so far; call it after
# the last kelpo_area. It runs again whenever a source file changes.
function(kelpo_layer_check)
  get_property(areas GLOBAL PROPERTY KELPO_AREAS)
  set(args "")
  set(sources "")
  foreach(area IN LISTS areas)
    get_property(layers GLOBAL PROPERTY KELPO_LAYERS_${area})
    string(REPLACE ";" "," layers "${layers}")
    list(APPEND args "-DKELPO_LAYERS_${area}=${layers}")
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${area}/*.cpp ${CMAKE_SOURCE_DIR}/src/${area}/*.h)
    list(APPEND sources ${s})
  endforeach()
  string(REPLACE ";" "," areas_arg "${areas}")
  set(stamp ${CMAKE_BINARY_DIR}/kelpo_layer_check.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DKELPO_SRC=${CMAKE_SOURCE_DIR}/src -DKELPO_AREAS=${areas_arg} ${args}
            -DKELPO_STAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking that includes follow the layer order"
    VERBATIM)
  add_custom_target(kelpo_layer_check DEPENDS ${stamp})
endfunction()

# Every folder tests/<area>/<unit>/ with .cpp files becomes one gtest
# executable test_<area>_<unit>, linked with its area (and the area's forms
# when the folder is a forms/ test), the shared fixtures of tests/fixtures
# (included as "fixtures/<name>.h") and the test main of tests/support.
function(kelpo_tests)
  file(GLOB fixtures CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fixtures/*.cpp)
  add_library(kelpo_test_fixtures STATIC ${fixtures})
  target_include_directories(kelpo_test_fixtures PUBLIC ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(kelpo_test_fixtures PUBLIC platform GTest::gtest Qt6::Gui)

  file(GLOB areas LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
  foreach(areadir IN LISTS areas)
    get_filename_component(area ${areadir} NAME)
    if(NOT IS_DIRECTORY ${areadir} OR area STREQUAL "support" OR area STREQUAL "fixtures"
       OR NOT TARGET ${area})
      continue()
    endif()
    file(GLOB units LIST_DIRECTORIES true ${areadir}/*)
    foreach(unitdir IN LISTS units)
      get_filename_component(unit ${unitdir} NAME)
      file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${unitdir}/*.cpp)
      if(NOT IS_DIRECTORY ${unitdir} OR NOT srcs)
        continue()
      endif()
      set(exe test_${area}_${unit})
      add_executable(${exe} ${srcs} ${CMAKE_SOURCE_DIR}/tests/support/main.cpp)
      set(libs ${area} kelpo_test_fixtures GTest::gtest GTest::gmock Qt6::Test)
      # Screen tests get a widgets application object.
      if(srcs MATCHES "/forms/" OR unit STREQUAL "widgets")
        list(APPEND libs ${area}_forms Qt6::Widgets)
        target_compile_definitions(${exe} PRIVATE KELPO_TEST_WIDGETS)
      endif()
      target_link_libraries(${exe} PRIVATE ${libs})
      target_compile_definitions(${exe} PRIVATE KELPO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
      gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endforeach()
  endforeach()
endfunction()
