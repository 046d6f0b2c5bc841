#pragma once
// One tiny owner per kind of handle, each closing its handle exactly once.
#include <windows.h>

namespace platform::win32 {

// Movable, so that the registry can hold its open keys in a vector.
class ScopedRegistryKey {
public:
    explicit ScopedRegistryKey(HKEY key) : key_(key) {}
    ~ScopedRegistryKey() {
        if (key_) RegCloseKey(key_);
    }
    ScopedRegistryKey(ScopedRegistryKey&& other) : key_(other.key_) { other.key_ = nullptr; }
    ScopedRegistryKey& operator=(ScopedRegistryKey&& other) {
        if (this != &other) {
            if (key_) RegCloseKey(key_);
            key_ = other.key_;
            other.key_ = nullptr;
        }
        return *this;
    }
    HKEY get() const { return key_; }

private:
    HKEY key_;
};

class ScopedFindHandle {
public:
    explicit ScopedFindHandle(HANDLE find) : find_(find) {}
    ~ScopedFindHandle() {
        if (valid()) FindClose(find_);
    }
    ScopedFindHandle(const ScopedFindHandle&) = delete;
    ScopedFindHandle& operator=(const ScopedFindHandle&) = delete;
    bool valid() const { return find_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return find_; }

private:
    HANDLE find_;
};

class ScopedFileHandle {
public:
    explicit ScopedFileHandle(HANDLE file) : file_(file) {}
    ~ScopedFileHandle() {
        if (valid()) CloseHandle(file_);
    }
    ScopedFileHandle(const ScopedFileHandle&) = delete;
    ScopedFileHandle& operator=(const ScopedFileHandle&) = delete;
    bool valid() const { return file_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return file_; }
    // Handed on to an owner that closes it.
    HANDLE release() {
        const HANDLE file = file_;
        file_ = INVALID_HANDLE_VALUE;
        return file;
    }
    // False when closing reports a failure, as a lost network write does.
    bool close() {
        const HANDLE file = file_;
        file_ = INVALID_HANDLE_VALUE;
        return CloseHandle(file) != 0;
    }

private:
    HANDLE file_;
};

// A handle that the system gives as NULL when it gives none: a thread, a
// semaphore.
class ScopedKernelHandle {
public:
    explicit ScopedKernelHandle(HANDLE handle) : handle_(handle) {}
    ~ScopedKernelHandle() {
        if (handle_) CloseHandle(handle_);
    }
    ScopedKernelHandle(const ScopedKernelHandle&) = delete;
    ScopedKernelHandle& operator=(const ScopedKernelHandle&) = delete;
    bool valid() const { return handle_ != nullptr; }
    HANDLE get() const { return handle_; }
    void reset(HANDLE handle) {
        if (handle_) CloseHandle(handle_);
        handle_ = handle;
    }

private:
    HANDLE handle_;
};

// Memory that a system function allocated for its caller to free with
// LocalFree (CommandLineToArgvW, FormatMessage).
template <typename T>
class ScopedLocalMemory {
public:
    explicit ScopedLocalMemory(T* memory = nullptr) : memory_(memory) {}
    ~ScopedLocalMemory() {
        if (memory_) LocalFree(memory_);
    }
    ScopedLocalMemory(const ScopedLocalMemory&) = delete;
    ScopedLocalMemory& operator=(const ScopedLocalMemory&) = delete;
    T* get() const { return memory_; }
    // Where a function writes the memory it allocated.
    T** out() { return &memory_; }

private:
    T* memory_;
};

}  // namespace platform::win32
