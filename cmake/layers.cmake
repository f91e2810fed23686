# crumple_layer(<name> SOURCES <folder> [EXCEPT <path>] [PUBLIC <library>...] [PRIVATE <library>...])
#
# Makes the target crumple_<name> from every source file under a folder. Components register themselves from their own
# files, which nothing else need refer to, so a program gets all the objects of its layers rather than an archive.
function(crumple_layer name)
    cmake_parse_arguments(LAYER "" "SOURCES;EXCEPT" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${LAYER_SOURCES}/*.cpp)
    if(LAYER_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${LAYER_EXCEPT}")
    endif()
    add_library(crumple_${name}_objects OBJECT ${sources})
    target_include_directories(crumple_${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(crumple_${name}_objects PUBLIC ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})

    add_library(crumple_${name} INTERFACE)
    target_link_libraries(crumple_${name} INTERFACE crumple_${name}_objects)
    target_sources(crumple_${name} INTERFACE $<TARGET_OBJECTS:crumple_${name}_objects>)
endfunction()
