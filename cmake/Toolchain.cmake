set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

# Designated initialisers are meant to leave members at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Reflection takes the offsets of members of polymorphic classes, which every compiler supports.
add_compile_options(-Wno-invalid-offsetof)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict) # g++ 12 warns falsely about string concatenation.
    add_compile_options(-fpch-preprocess) # Lets ccache see precompiled headers.
endif()

# Everything is compiled as position-independent code, which both the programs and the modules' shared libraries can
# link, and with which the test programs can reuse the precompiled headers of their fixtures. Calls within a module
# are bound when it is linked, as in a program, and not made interposable.
add_compile_options(-fPIC -fno-semantic-interposition)
# A shared module names every module it uses. A test program loads each one it links, even one that registers itself
# and is never called by name, and is not relinked when only the body of a module changes.
add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:LINKER:--no-undefined;LINKER:-Bsymbolic-functions>"
                 LINKER:--no-as-needed)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE}")
endif()
