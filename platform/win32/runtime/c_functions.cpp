// The C library functions that the compiler and the C++ library call, for a
// program that links no C runtime: msvcrt.dll reached Windows 95 only with
// later updates and other programs. Built without turning these loops into
// calls of the very functions they define.
#include <cstddef>

#include "platform/win32/runtime/c_functions.h"

extern "C" {

void* memcpy(void* to, const void* from, std::size_t size) { return platform::win32::runtime::Copy(to, from, size); }
void* memmove(void* to, const void* from, std::size_t size) { return platform::win32::runtime::Move(to, from, size); }
void* memset(void* to, int value, std::size_t size) { return platform::win32::runtime::Fill(to, value, size); }
int memcmp(const void* left, const void* right, std::size_t size) {
    return platform::win32::runtime::Compare(left, right, size);
}
void* memchr(const void* bytes, int value, std::size_t size) {
    return platform::win32::runtime::Find(bytes, value, size);
}
std::size_t strlen(const char* text) { return platform::win32::runtime::Length(text); }

}  // extern "C"
