# What the Windows targets link to for their flags.

# The C and C++ runtimes inside the program: no DLL of them to ship.
add_library(velmora_static_runtime INTERFACE)
target_link_options(velmora_static_runtime INTERFACE -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)

# Windows 95 is the oldest system the programs load on: its headers, and the
# C runtime's own printf family (msvcrt).
add_library(velmora_windows95_api INTERFACE)
target_compile_definitions(velmora_windows95_api INTERFACE _WIN32_WINNT=0x0400 WINVER=0x0400 __USE_MINGW_ANSI_STDIO=0)

# Subsystem version 4.0, the highest that the Windows 95 loader accepts.
add_library(velmora_windows95_gui INTERFACE)
target_link_options(velmora_windows95_gui INTERFACE -Wl,--subsystem,windows:4.0
                    -Wl,--major-os-version,4 -Wl,--minor-os-version,0)
add_library(velmora_windows95_console INTERFACE)
target_link_options(velmora_windows95_console INTERFACE -Wl,--subsystem,console:4.0
                    -Wl,--major-os-version,4 -Wl,--minor-os-version,0)

# The code of velmora.exe: instructions that a 386 with its 387 runs (the
# assembler refuses any other), tuned for the 486, small, and no C++
# exceptions or type information, whose runtime support is large and built
# for newer processors. C++20, so that the string members it uses are
# compiled here instead of taken from the prebuilt library.
add_library(velmora_i386 INTERFACE)
target_compile_features(velmora_i386 INTERFACE cxx_std_20)
target_compile_options(velmora_i386 INTERFACE
  -march=i386 -mtune=i486 -Os -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables
  -fno-threadsafe-statics -ffunction-sections -fdata-sections -Wa,-march=i386+387)
