#pragma once
// The little the tool needs of each system's threads: a counting semaphore
// and a thread that runs one function. The Windows build's C++ runtime has
// no std::thread or std::mutex, so each system has a file of its own.
#include <functional>
#include <memory>

namespace inventory {

class Semaphore {
public:
    explicit Semaphore(unsigned count = 0);
    ~Semaphore();
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;
    void Release(unsigned count = 1);
    // Waits until the count is above zero, then takes one.
    void Acquire();

private:
    struct State;
    std::unique_ptr<State> state_;
};

class SystemThread {
public:
    // Runs body at once on a new thread; started() is false when the system
    // gave none.
    explicit SystemThread(std::function<void()> body);
    ~SystemThread();  // waits for the body to return
    SystemThread(const SystemThread&) = delete;
    SystemThread& operator=(const SystemThread&) = delete;
    bool started() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Gives the calling thread a table of open files of its own where the
// system keeps one for the whole process (Linux), so that opening and closing
// a file waits on no lock that every other thread takes for its own: with a
// dozen threads reading small files, that lock was most of the reading.
// Files the thread opens from then on are open on that thread alone; a
// folder that another thread holds open is opened again for it
// (FileSystem::ForThisThread).
void OwnFileTable();

// How many processors this process may run on: those its affinity mask
// allows (taskset, a cgroup's cpuset, start /affinity), not all the machine
// has; at least 1.
unsigned UsableProcessors();

}  // namespace inventory
