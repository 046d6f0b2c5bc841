#pragma once
// The buffer that file starts are read into: one per reading thread, grown
// when asked for more, never filled beyond what a file gives.
#include <cstddef>
#include <memory>

namespace inventory {

inline char* ThreadReadBuffer(std::size_t size) {
    thread_local std::unique_ptr<char[]> buffer;
    thread_local std::size_t capacity = 0;
    if (capacity < size) {
        buffer.reset(new char[size]);
        capacity = size;
    }
    return buffer.get();
}

}  // namespace inventory
