/*
 * Starts count - 1 extra threads, runs the work on the calling thread as well, then waits for the
 * others.
 */
#include "inventory/worker_threads.h"

#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <thread>
#endif

namespace inventory {

#ifdef _WIN32

namespace {

DWORD WINAPI RunWork(void* work) {
    (*static_cast<const std::function<void()>*>(work))();
    return 0;
}

}  // namespace

void RunOnThreads(std::size_t count, const std::function<void()>& work) {
    std::vector<HANDLE> threads;
    for (std::size_t i = 1; i < count; ++i) {
        // The thread gets a pointer to the caller's function object, not a copy; it stays valid
        // because this function waits for every started thread before it returns.
        HANDLE thread = CreateThread(nullptr, 0, RunWork, const_cast<std::function<void()>*>(&work), 0, nullptr);
        // Without a thread the calling one does its share of the work too.
        if (thread != nullptr) threads.push_back(thread);
    }
    work();
    for (HANDLE thread : threads) {
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
}

#else

void RunOnThreads(std::size_t count, const std::function<void()>& work) {
    std::vector<std::thread> threads;
    // Without the check a count of 0 would wrap to a huge reserve; the work still runs once, on
    // the calling thread.
    threads.reserve(count > 0 ? count - 1 : 0);
    for (std::size_t i = 1; i < count; ++i) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
}

#endif

}  // namespace inventory
