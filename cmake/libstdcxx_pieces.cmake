# The functions of the C++ library that its map template calls (the tree
# walk), built from the library's own source (Debian's gcc-N-source) for the
# 386. Unpacked once into the build tree. What its templates call on a
# failure is the program's own (platform/win32/runtime/library_failures.cpp).
set(VELMORA_GCC_MAJOR ${CMAKE_CXX_COMPILER_VERSION})
string(REGEX REPLACE "\\..*" "" VELMORA_GCC_MAJOR "${VELMORA_GCC_MAJOR}")
file(GLOB VELMORA_GCC_SOURCE_TARBALL /usr/src/gcc-${VELMORA_GCC_MAJOR}/gcc-*.tar.xz)
list(FILTER VELMORA_GCC_SOURCE_TARBALL INCLUDE REGEX "/gcc-[0-9.]+(-dfsg)?\\.tar\\.xz$")
if(NOT VELMORA_GCC_SOURCE_TARBALL)
  message(FATAL_ERROR "the source of gcc ${VELMORA_GCC_MAJOR} is not in /usr/src/gcc-${VELMORA_GCC_MAJOR}: "
                      "install gcc-${VELMORA_GCC_MAJOR}-source (scripts/install-deps.sh does)")
endif()
list(GET VELMORA_GCC_SOURCE_TARBALL 0 VELMORA_GCC_SOURCE_TARBALL)
get_filename_component(VELMORA_GCC_TOP ${VELMORA_GCC_SOURCE_TARBALL} NAME)
string(REGEX REPLACE "(-dfsg)?\\.tar\\.xz$" "" VELMORA_GCC_TOP "${VELMORA_GCC_TOP}")

set(VELMORA_LIBSTDCXX_FILES libstdc++-v3/src/c++98/tree.cc)
set(VELMORA_LIBSTDCXX_DIR ${CMAKE_BINARY_DIR}/libstdc++-pieces)
set(VELMORA_LIBSTDCXX_SOURCES)
set(VELMORA_LIBSTDCXX_MEMBERS)
foreach(file ${VELMORA_LIBSTDCXX_FILES})
  list(APPEND VELMORA_LIBSTDCXX_SOURCES ${VELMORA_LIBSTDCXX_DIR}/${VELMORA_GCC_TOP}/${file})
  list(APPEND VELMORA_LIBSTDCXX_MEMBERS ${VELMORA_GCC_TOP}/${file})
endforeach()
add_custom_command(
  OUTPUT ${VELMORA_LIBSTDCXX_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_LIBSTDCXX_DIR}
  COMMAND tar -xJf ${VELMORA_GCC_SOURCE_TARBALL} -C ${VELMORA_LIBSTDCXX_DIR} ${VELMORA_LIBSTDCXX_MEMBERS}
  COMMAND ${CMAKE_COMMAND} -E touch ${VELMORA_LIBSTDCXX_SOURCES}
  DEPENDS ${VELMORA_GCC_SOURCE_TARBALL}
  COMMENT "Unpacking the C++ library's tree walk from ${VELMORA_GCC_SOURCE_TARBALL}"
  VERBATIM)

add_library(velmora_libstdcxx_pieces STATIC ${VELMORA_LIBSTDCXX_SOURCES})
target_link_libraries(velmora_libstdcxx_pieces PRIVATE velmora_i386)
# The library's own code, compiled as its build compiles it.
set_target_properties(velmora_libstdcxx_pieces PROPERTIES CXX_EXTENSIONS ON)
target_compile_options(velmora_libstdcxx_pieces PRIVATE -w)
