/*
 * Gathers stream output in pending_ and writes it to the standard handle only in sync, on a flush
 * or at destruction. No put area is set, so single characters arrive through overflow and runs
 * through xsputn, and both just append. For a console, sync keeps back a character whose last
 * bytes have not come yet, and a later flush completes it.
 */
#include "inventory/system/windows_console.h"

namespace inventory {
namespace {

// How many bytes at the end start a UTF-8 sequence that is not yet complete.
std::size_t IncompleteTail(const std::string& text) {
    // Steps back over continuation bytes to the lead byte: text ending in D0 gives length 2 > back
    // 1, so 1 is held; ending in D0 94 gives 0.
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    // Also reached after a whole four-byte character, whose last three bytes are all
    // continuations.
    return 0;
}

}  // namespace

WindowsConsoleBuffer::WindowsConsoleBuffer(DWORD which) : handle_(GetStdHandle(which)) {
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, which tells them from a console.
    console_ = handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr && GetConsoleMode(handle_, &mode) != 0;
}

WindowsConsoleBuffer::~WindowsConsoleBuffer() { sync(); }

WindowsConsoleBuffer::int_type WindowsConsoleBuffer::overflow(int_type c) {
    if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
}

std::streamsize WindowsConsoleBuffer::xsputn(const char* data, std::streamsize size) {
    pending_.append(data, static_cast<std::size_t>(size));
    return size;
}

int WindowsConsoleBuffer::sync() {
    if (pending_.empty() || handle_ == INVALID_HANDLE_VALUE || handle_ == nullptr) return 0;
    const std::size_t complete = pending_.size() - (console_ ? IncompleteTail(pending_) : 0);
    bool ok = true;
    if (console_) {
        const int length = MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(complete), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
        if (length > 0) MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(complete), &wide[0], length);
        DWORD written = 0;
        ok = wide.empty() || WriteConsoleW(handle_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        DWORD written = 0;
        ok = complete == 0 || WriteFile(handle_, pending_.data(), static_cast<DWORD>(complete), &written, nullptr);
    }
    // Dropped even when the write failed, so a later flush does not repeat it; only the held-back
    // tail stays.
    pending_.erase(0, complete);
    return ok ? 0 : -1;
}

}  // namespace inventory
