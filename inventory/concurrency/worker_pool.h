#pragma once
// The threads of one run, started once and handed one work after another
// (Run): each runs on every thread of the pool at once, the calling thread
// among them. Each started thread opens files in a table of its own
// (OwnFileTable): a file is opened, used and closed on one thread.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "inventory/system/system_threads.h"

namespace inventory {

class WorkerPool {
public:
    // threads in all, the calling one included; fewer when the system gives
    // fewer.
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned size() const { return static_cast<unsigned>(workers_.size()) + 1; }
    // Runs work(index) once for each index below size(), index 0 on the
    // calling thread, and returns when every one has returned. Not called
    // from within a work.
    void Run(const std::function<void(unsigned index)>& work);

private:
    struct Worker {
        Semaphore start;
        std::unique_ptr<SystemThread> thread;
    };
    void Serve(Worker& self, unsigned index);

    std::vector<std::unique_ptr<Worker>> workers_;
    Semaphore done_;
    const std::function<void(unsigned)>* work_ = nullptr;
    std::atomic<bool> closing_{false};
};

}  // namespace inventory
