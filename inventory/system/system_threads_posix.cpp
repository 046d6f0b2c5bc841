#include <sched.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "inventory/system/system_threads.h"

namespace inventory {

struct Semaphore::State {
    std::mutex lock;
    std::condition_variable raised;
    unsigned count;
};

Semaphore::Semaphore(unsigned count) : state_(new State{{}, {}, count}) {}

Semaphore::~Semaphore() = default;

void Semaphore::Release(unsigned count) {
    {
        const std::lock_guard<std::mutex> hold(state_->lock);
        state_->count += count;
    }
    if (count == 1) {
        state_->raised.notify_one();
    } else {
        state_->raised.notify_all();
    }
}

void Semaphore::Acquire() {
    std::unique_lock<std::mutex> hold(state_->lock);
    state_->raised.wait(hold, [this] { return state_->count > 0; });
    --state_->count;
}

struct SystemThread::State {
    std::thread thread;
};

SystemThread::SystemThread(std::function<void()> body) : state_(new State) {
    try {
        state_->thread = std::thread(std::move(body));
    } catch (const std::system_error&) {
        // Without the thread the pool is one smaller.
    }
}

SystemThread::~SystemThread() {
    if (state_->thread.joinable()) state_->thread.join();
}

bool SystemThread::started() const { return state_->thread.joinable(); }

void OwnFileTable() {
    // Without /proc, a folder that another thread holds open can't be opened
    // again on this one (file_primitives_posix.cpp), so the table stays shared.
    if (::access("/proc/thread-self/fd", X_OK) != 0) return;
    // Refused in some sandboxes: then the thread only waits more.
    static_cast<void>(::unshare(CLONE_FILES));
}

unsigned UsableProcessors() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // Fails only past the 1,024 processors a cpu_set_t holds.
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? cores : 1;
}

}  // namespace inventory
