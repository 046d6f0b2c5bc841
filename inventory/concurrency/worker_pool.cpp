/*
 * Each started thread waits on its own start semaphore. Run publishes the work, releases every
 * start, does index 0 itself and then takes done_ once per worker, so the work outlives every use
 * of it. The destructor wakes the threads the same way, with closing_ set first.
 */
#include "inventory/concurrency/worker_pool.h"

namespace inventory {

WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned i = 1; i < threads; ++i) {
        auto worker = std::make_unique<Worker>();
        Worker& self = *worker;
        const unsigned index = static_cast<unsigned>(workers_.size()) + 1;
        workers_.push_back(std::move(worker));
        self.thread = std::make_unique<SystemThread>([this, &self, index] { Serve(self, index); });
        // Dropped, since Run would otherwise wait forever for a done_ that this worker never
        // gives.
        if (!self.thread->started()) {
            workers_.pop_back();
            break;
        }
    }
}

WorkerPool::~WorkerPool() {
    closing_ = true;
    for (auto& worker : workers_) worker->start.Release();
    for (auto& worker : workers_) worker->thread.reset();
}

void WorkerPool::Serve(Worker& self, unsigned index) {
    OwnFileTable();
    while (true) {
        self.start.Acquire();
        if (closing_) return;
        (*work_)(index);
        done_.Release();
    }
}

void WorkerPool::Run(const std::function<void(unsigned)>& work) {
    work_ = &work;
    for (auto& worker : workers_) worker->start.Release();
    work(0);
    for (std::size_t i = 0; i < workers_.size(); ++i) done_.Acquire();
    work_ = nullptr;
}

}  // namespace inventory
