#include "collect/busy_loop.h"

#include <cstdint>

namespace collect {

#if defined(__i386__) || defined(__x86_64__)

// Written in assembly so that no optimiser can change the work per iteration.
// The counter stays in memory on purpose: the memory increment and compare
// are part of what is timed. On x86-64 this file is built without the red
// zone, since the push below would otherwise overwrite it.
void RunBusyLoop() {
    volatile std::uint32_t counter = 1;
    __asm__ __volatile__(
        "1:\n\t"
        "pushw %%ax\n\t"
        "movw $0xFFFA, %%ax\n\t"
        "popw %%ax\n\t"
        "incl %0\n\t"
        "cmpl $20000001, %0\n\t"
        "jne 1b\n\t"
        : "+m"(counter)
        :
        : "cc", "memory");
}

#else
#error "The clock rating is defined by an x86 loop; build for i686 or x86-64."
#endif

}  // namespace collect
