# The Windows program runs on a 486 with its FPU: no instruction that later
# processors brought, checked on the program itself; and it stays small.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
find_program(VELMORA_MINGW_OBJDUMP NAMES i686-w64-mingw32-objdump)
find_program(VELMORA_MINGW_AS NAMES i686-w64-mingw32-as)
if(NOT VELMORA_MINGW_OBJDUMP OR NOT VELMORA_MINGW_AS)
  message(FATAL_ERROR "i686-w64-mingw32-objdump or -as not found: install binutils-mingw-w64-i686")
endif()

# Stripped, in bytes.
set(VELMORA_EXE_SIZE_BUDGET 163840)

set(VELMORA_I486_CHECK ${CMAKE_CURRENT_LIST_DIR}/i486_check.py)
add_test(NAME windows.i486_instructions
         COMMAND ${Python3_EXECUTABLE} ${VELMORA_I486_CHECK} --objdump ${VELMORA_MINGW_OBJDUMP}
                 --map ${VELMORA_WINDOWS_BUILD_DIR}/velmora.map ${VELMORA_EXE})
add_test(NAME windows.i486_check_finds_planted
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/i486_check_test.py
                 --as ${VELMORA_MINGW_AS} --objdump ${VELMORA_MINGW_OBJDUMP}
                 ${VELMORA_I486_CHECK} ${CMAKE_CURRENT_LIST_DIR}/fixtures/i486_mixed.s)
add_test(NAME windows.size_budget
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/size_check.py ${VELMORA_EXE} ${VELMORA_EXE_SIZE_BUDGET})
set_tests_properties(windows.i486_instructions windows.i486_check_finds_planted windows.size_budget
                     PROPERTIES LABELS windows)

# Its own entry point runs none of what a C runtime's startup code would.
add_test(NAME windows.startup
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/startup_check.py ${VELMORA_WINDOWS_BUILD_DIR}/velmora.map)
set_tests_properties(windows.startup PROPERTIES LABELS windows)
