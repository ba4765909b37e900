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

# A library of the sources under the given folders, all of which end up in whatever links it. Reflected classes and
# server functions register themselves and are reached by name, so the linker must not drop the unreferenced ones.
function(add_module name)
    find_sources(sources ${ARGN})
    add_library(${name} OBJECT ${sources})
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

set(STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <utility> <variant> <vector>)
set(ENGINE_HEADERS ${STANDARD_HEADERS} <Object/Object.h>)
