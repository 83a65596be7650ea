# Shared target settings. Every layer is an object library made of the .cpp files below its
# folder. Types register their factories by name from static initialisers, which an archive
# would drop when nothing else references their file; object libraries link every object.
# Objects are not passed on transitively, so each executable names every layer it uses
# (zuvu_link_layers).

function(zuvu_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ZUVU_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# zuvu_layer(NAME DIR [DEPENDS lib...] [EXCLUDE regex...])
function(zuvu_layer name dir)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    zuvu_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# Links the given layers' objects into target.
function(zuvu_link_layers target)
  foreach(layer IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE ${layer})
  endforeach()
endfunction()
