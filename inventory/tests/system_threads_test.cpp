#include <gtest/gtest.h>
#include <sched.h>

#include <thread>
#include <vector>

#include "inventory/system/system_threads.h"

namespace inventory {
namespace {

// A run held to a few processors (taskset -c 0,1, a container's cpuset)
// takes that many threads, not one for every processor of the machine.
TEST(UsableProcessors, AreThoseTheAffinityMaskAllows) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> processors;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) processors.push_back(cpu);
    }
    for (const unsigned held : {1u, 2u}) {
        if (held > processors.size()) continue;
        unsigned seen = 0;
        bool restricted = false;
        // The mask of this thread alone, so that no other test runs restricted.
        std::thread([&] {
            cpu_set_t mask;
            CPU_ZERO(&mask);
            for (unsigned i = 0; i < held; ++i) CPU_SET(processors[i], &mask);
            restricted = ::sched_setaffinity(0, sizeof mask, &mask) == 0;
            seen = UsableProcessors();
        }).join();
        ASSERT_TRUE(restricted) << held;
        EXPECT_EQ(seen, held);
    }
}

}  // namespace
}  // namespace inventory
