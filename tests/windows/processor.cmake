# The Windows program runs on a 386 with its 387 and on every later processor:
# no instruction that later ones brought, checked on the program itself; its
# entry point leaves nothing undone; and it stays small.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
find_program(VELMORA_MINGW_OBJDUMP NAMES i686-w64-mingw32-objdump)
find_program(VELMORA_MINGW_AS NAMES i686-w64-mingw32-as)
find_program(VELMORA_MINGW_LD NAMES i686-w64-mingw32-ld)
if(NOT VELMORA_MINGW_OBJDUMP OR NOT VELMORA_MINGW_AS OR NOT VELMORA_MINGW_LD)
  message(FATAL_ERROR "i686-w64-mingw32-objdump, -as or -ld not found: install binutils-mingw-w64-i686")
endif()

# Stripped, in bytes: 72 KB.
set(VELMORA_EXE_SIZE_BUDGET 73728)

set(VELMORA_MAP ${VELMORA_WINDOWS_BUILD_DIR}/velmora.map)
set(VELMORA_PROCESSOR_CHECK ${CMAKE_CURRENT_LIST_DIR}/processor_check.py)
add_test(NAME windows.processor
         COMMAND ${Python3_EXECUTABLE} ${VELMORA_PROCESSOR_CHECK} --objdump ${VELMORA_MINGW_OBJDUMP}
                 --map ${VELMORA_MAP} --cpu i386 ${VELMORA_EXE})
add_test(NAME windows.processor_check_finds_planted
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/processor_check_test.py
                 --as ${VELMORA_MINGW_AS} --ld ${VELMORA_MINGW_LD} --objdump ${VELMORA_MINGW_OBJDUMP}
                 ${VELMORA_PROCESSOR_CHECK} ${CMAKE_CURRENT_LIST_DIR}/fixtures/processor_mixed.s)
add_test(NAME windows.startup
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/startup_check.py ${VELMORA_MAP})
add_test(NAME windows.size_budget
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/size_check.py ${VELMORA_EXE} ${VELMORA_EXE_SIZE_BUDGET})
set_tests_properties(windows.processor windows.processor_check_finds_planted windows.startup windows.size_budget
                     PROPERTIES LABELS windows)
