// Runs the clock rating's busy loop natively and prints how long it took and
// the rating that duration would give.
#include <chrono>
#include <cstdio>

#include "collect/busy_loop.h"
#include "collect/processor_clock.h"

int main() {
    const auto start = std::chrono::steady_clock::now();
    collect::RunBusyLoop();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("busy loop: 20000000 iterations in %.1f ms, rating %lld\n", elapsed.count(),
                static_cast<long long>(collect::ClockRating(elapsed.count(), "")));
    return 0;
}
