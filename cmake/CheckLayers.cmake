# Fails when a source file includes a header of an area above its own, or,
# inside an area split into layers, of a layer above its own. Run by the
# kelpo_layer_check target (see KelpoArea.cmake) with:
#   KELPO_SRC            the src folder
#   KELPO_AREAS          areas, lowest first, comma-separated
#   KELPO_LAYERS_<area>  that area's layers, lowest first, comma-separated
#   KELPO_STAMP          file touched when every include is in order
string(REPLACE "," ";" areas "${KELPO_AREAS}")

set(errors "")
set(area_rank 0)
foreach(area IN LISTS areas)
  string(REPLACE "," ";" layers "${KELPO_LAYERS_${area}}")
  file(GLOB_RECURSE files ${KELPO_SRC}/${area}/*.cpp ${KELPO_SRC}/${area}/*.h)
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${KELPO_SRC} ${f})
    set(layer_rank -1)
    if(layers)
      string(REGEX MATCH "^[^/]+/([^/]+)/" m "${rel}")
      list(FIND layers "${CMAKE_MATCH_1}" layer_rank)
    endif()
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][A-Za-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "[<\"]([A-Za-z_]+)/([A-Za-z_]*)" m "${line}")
      set(to_area "${CMAKE_MATCH_1}")
      set(to_layer "${CMAKE_MATCH_2}")
      list(FIND areas "${to_area}" to_rank)
      if(to_rank GREATER area_rank)
        string(STRIP "${line}" line)
        list(APPEND errors "src/${rel}: ${line} (area ${area} may not include ${to_area})")
      elseif(to_area STREQUAL area AND layer_rank GREATER -1)
        list(FIND layers "${to_layer}" to_layer_rank)
        if(to_layer_rank GREATER layer_rank)
          string(REGEX MATCH "^[^/]+/([^/]+)/" m "${rel}")
          string(STRIP "${line}" line)
          list(APPEND errors
               "src/${rel}: ${line} (${area}/${CMAKE_MATCH_1} may not include ${area}/${to_layer})")
        endif()
      endif()
    endforeach()
  endforeach()
  math(EXPR area_rank "${area_rank} + 1")
endforeach()

if(errors)
  list(JOIN errors "\n  " text)
  message(FATAL_ERROR "Includes that run back up the layers "
                      "(platform <- core <- ...; inside core: ${KELPO_LAYERS_core}):\n  ${text}")
endif()
file(TOUCH ${KELPO_STAMP})
