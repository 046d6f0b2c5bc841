# The Windows program must load on Windows 95: its import table names only
# DLLs and functions that system has, and its header asks for no newer one.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
find_program(VELMORA_MINGW_OBJDUMP NAMES i686-w64-mingw32-objdump)
if(NOT VELMORA_MINGW_OBJDUMP)
  message(FATAL_ERROR "i686-w64-mingw32-objdump not found: install binutils-mingw-w64-i686")
endif()

set(VELMORA_IMPORTS_CHECK ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/imports_check.py
    --objdump ${VELMORA_MINGW_OBJDUMP})
add_test(NAME windows.imports
         COMMAND ${VELMORA_IMPORTS_CHECK} --expected ${CMAKE_CURRENT_LIST_DIR}/velmora_imports.txt imports ${VELMORA_EXE})
add_test(NAME windows.pe_header COMMAND ${VELMORA_IMPORTS_CHECK} header ${VELMORA_EXE})
set_tests_properties(windows.imports windows.pe_header PROPERTIES LABELS windows)
