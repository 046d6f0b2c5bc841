# The manifest inside the Windows program: well-formed, asInvoker, Vista to 11
# supported, and nothing that keeps XP from starting it.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
find_program(VELMORA_MINGW_WINDRES NAMES i686-w64-mingw32-windres)
if(NOT VELMORA_MINGW_WINDRES)
  message(FATAL_ERROR "i686-w64-mingw32-windres not found: install binutils-mingw-w64-i686")
endif()
add_test(NAME windows.manifest
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/manifest_check.py
                 --windres ${VELMORA_MINGW_WINDRES} ${VELMORA_EXE})
set_tests_properties(windows.manifest PROPERTIES LABELS windows)
