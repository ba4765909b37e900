# Sets `result` to every .cpp file under the given folders. New files are picked up by the next build.
function(find_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(NOT sources)
        file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/Empty.cpp" CONTENT "")
        set(sources "${CMAKE_BINARY_DIR}/Empty.cpp")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A module is compiled once. Its object library NAME goes whole into each program that links it, as fast as code of the
# program's own: reflected classes and server functions register themselves and are reached by name, so the linker
# must not drop the unreferenced ones. The test programs link NAME-shared, a shared library of the same objects, so that
# an edit of a module relinks that library alone and none of the test programs.
function(add_module name)
    find_sources(sources ${ARGN})
    add_library(${name} OBJECT ${sources})
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON POSITION_INDEPENDENT_CODE ON)
    add_library(${name}-shared SHARED $<TARGET_OBJECTS:${name}>)
    set_target_properties(${name}-shared PROPERTIES OUTPUT_NAME ${name})
    target_include_directories(${name}-shared INTERFACE $<TARGET_PROPERTY:${name},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${name}-shared INTERFACE $<TARGET_PROPERTY:${name},INTERFACE_COMPILE_DEFINITIONS>)
    set_property(GLOBAL APPEND PROPERTY TALVORN_MODULES ${name})
endfunction()

# Sets `result` to the libraries given, each module among them in its shared form.
function(shared_forms result)
    get_property(modules GLOBAL PROPERTY TALVORN_MODULES)
    set(libraries)
    foreach(library ${ARGN})
        if(library IN_LIST modules)
            set(library ${library}-shared)
        endif()
        list(APPEND libraries ${library})
    endforeach()
    set(${result} ${libraries} PARENT_SCOPE)
endfunction()

# Once every module is known, links each shared form against what its object library uses.
function(link_shared_modules)
    get_property(modules GLOBAL PROPERTY TALVORN_MODULES)
    foreach(name ${modules})
        get_target_property(used ${name} LINK_LIBRARIES)
        get_target_property(passed_on ${name} INTERFACE_LINK_LIBRARIES)
        foreach(list used passed_on)
            if(NOT ${list})
                set(${list})
            endif()
        endforeach()
        list(FILTER passed_on EXCLUDE REGEX "^\\$<LINK_ONLY:")
        shared_forms(used ${used})
        shared_forms(passed_on ${passed_on})
        target_link_libraries(${name}-shared PRIVATE ${used} INTERFACE ${passed_on})
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL link_shared_modules)

set(STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <utility> <variant> <vector>)
set(ENGINE_HEADERS ${STANDARD_HEADERS} <Object/Object.h>)
