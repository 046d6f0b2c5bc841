#include <windows.h>

#include <climits>

#include "inventory/system/system_threads.h"

namespace inventory {

struct Semaphore::State {
    HANDLE semaphore;
};

Semaphore::Semaphore(unsigned count)
    : state_(new State{CreateSemaphoreA(nullptr, static_cast<LONG>(count), LONG_MAX, nullptr)}) {}

Semaphore::~Semaphore() {
    if (state_->semaphore != nullptr) CloseHandle(state_->semaphore);
}

void Semaphore::Release(unsigned count) { ReleaseSemaphore(state_->semaphore, static_cast<LONG>(count), nullptr); }

void Semaphore::Acquire() { WaitForSingleObject(state_->semaphore, INFINITE); }

struct SystemThread::State {
    std::function<void()> body;
    HANDLE thread;
};

namespace {

DWORD WINAPI RunBody(void* body) {
    (*static_cast<std::function<void()>*>(body))();
    return 0;
}

}  // namespace

SystemThread::SystemThread(std::function<void()> body) : state_(new State{std::move(body), nullptr}) {
    DWORD id = 0;  // Windows 95 refuses a thread without somewhere to put its id
    state_->thread = CreateThread(nullptr, 0, RunBody, &state_->body, 0, &id);
}

SystemThread::~SystemThread() {
    if (state_->thread == nullptr) return;
    WaitForSingleObject(state_->thread, INFINITE);
    CloseHandle(state_->thread);
}

bool SystemThread::started() const { return state_->thread != nullptr; }

// A handle is made under no lock that a whole process's opens queue for.
void OwnFileTable() {}

unsigned UsableProcessors() {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) {
        unsigned count = 0;
        for (; process != 0; process &= process - 1) ++count;
        if (count > 0) return count;
    }
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwNumberOfProcessors > 0 ? info.dwNumberOfProcessors : 1;
}

}  // namespace inventory
