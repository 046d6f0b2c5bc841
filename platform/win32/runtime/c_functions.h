#pragma once
// The C library's memory and string functions that the compiler and the C++
// library's templates call, as the Windows program defines them for itself
// (c_functions.cpp): Windows 95 as installed has no C runtime DLL.
// Byte by byte: the program moves a few kilobytes in all.
#include <cstddef>

namespace platform::win32::runtime {

inline void* Copy(void* to, const void* from, std::size_t size) {
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    for (std::size_t i = 0; i < size; ++i) out[i] = in[i];
    return to;
}

// Overlapping ranges too: copies from the end when the target lies above the source.
inline void* Move(void* to, const void* from, std::size_t size) {
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    if (out <= in) return Copy(to, from, size);
    while (size != 0) {
        --size;
        out[size] = in[size];
    }
    return to;
}

inline void* Fill(void* to, int value, std::size_t size) {
    auto* out = static_cast<unsigned char*>(to);
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<unsigned char>(value);
    return to;
}

// The sign of the first differing byte, the bytes read as unsigned.
inline int Compare(const void* left, const void* right, std::size_t size) {
    const auto* a = static_cast<const unsigned char*>(left);
    const auto* b = static_cast<const unsigned char*>(right);
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

inline void* Find(const void* bytes, int value, std::size_t size) {
    const auto* in = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        if (in[i] == static_cast<unsigned char>(value)) return const_cast<unsigned char*>(in + i);
    }
    return nullptr;
}

inline std::size_t Length(const char* text) {
    std::size_t length = 0;
    while (text[length] != '\0') ++length;
    return length;
}

}  // namespace platform::win32::runtime
