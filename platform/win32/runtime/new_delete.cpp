// The program's allocation functions: the process heap, which every Windows
// has, and the program's own end when memory runs out.
#include <windows.h>

#include <new>

#include "platform/win32/common/program_end.h"
#include "texts/literals.h"

void* operator new(std::size_t size) {
    void* memory = HeapAlloc(GetProcessHeap(), 0, size ? size : 1);
    if (!memory) platform::win32::EndAtOnce(texts::kOutOfMemory);
    return memory;
}

void* operator new[](std::size_t size) { return operator new(size); }

void operator delete(void* memory) noexcept {
    if (memory) HeapFree(GetProcessHeap(), 0, memory);
}
void operator delete[](void* memory) noexcept { operator delete(memory); }
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
void operator delete[](void* memory, std::size_t) noexcept { operator delete(memory); }
