#include <windows.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/win32/scoped_handles.h"

#include "inventory/system/system_threads.h"

namespace inventory {

using platform::win32::ScopedKernelHandle;

namespace {

// Only a system out of handles gives none, and no thread of the run can wait
// without it: the run ends there, saying why.
HANDLE NewSemaphore(unsigned count) {
    const HANDLE semaphore = CreateSemaphoreA(nullptr, static_cast<LONG>(count), LONG_MAX, nullptr);
    if (semaphore == nullptr) {
        std::fprintf(stderr, "velmora-inventory: the system gave no semaphore (error %lu)\n", GetLastError());
        std::abort();
    }
    return semaphore;
}

}  // namespace

struct Semaphore::State {
    ScopedKernelHandle semaphore;
};

Semaphore::Semaphore(unsigned count) : state_(new State{ScopedKernelHandle(NewSemaphore(count))}) {}

Semaphore::~Semaphore() = default;

void Semaphore::Release(unsigned count) {
    ReleaseSemaphore(state_->semaphore.get(), static_cast<LONG>(count), nullptr);
}

void Semaphore::Acquire() { WaitForSingleObject(state_->semaphore.get(), INFINITE); }

struct SystemThread::State {
    std::function<void()> body;
    ScopedKernelHandle thread{nullptr};
};

namespace {

DWORD WINAPI RunBody(void* body) {
    (*static_cast<std::function<void()>*>(body))();
    return 0;
}

}  // namespace

SystemThread::SystemThread(std::function<void()> body) : state_(new State{std::move(body)}) {
    DWORD id = 0;  // Windows 95 refuses a thread without somewhere to put its id
    // Without the thread the pool is one smaller.
    state_->thread.reset(CreateThread(nullptr, 0, RunBody, &state_->body, 0, &id));
}

SystemThread::~SystemThread() {
    if (state_->thread.valid()) WaitForSingleObject(state_->thread.get(), INFINITE);
}

bool SystemThread::started() const { return state_->thread.valid(); }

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
