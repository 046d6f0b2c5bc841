#pragma once
// Messages for a Windows console: UTF-8 text written as UTF-16 with
// WriteConsoleW, so that Russian names read right whatever the console's
// code page; into a file or a pipe the UTF-8 bytes go as they are.
#include <windows.h>

#include <streambuf>
#include <string>

namespace inventory {

class WindowsConsoleBuffer : public std::streambuf {
public:
    explicit WindowsConsoleBuffer(DWORD which);
    ~WindowsConsoleBuffer() override;
    bool isConsole() const { return console_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    HANDLE handle_;
    bool console_;
    std::string pending_;
};

}  // namespace inventory
