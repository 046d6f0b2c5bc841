#pragma once
// Keeps the system's own error boxes away while it lives: an "insert a disk"
// box for an empty drive, or the loader's box for a DLL that can't be
// loaded, would block an unattended run until someone answers it.
#include <windows.h>

namespace platform::win32 {

class NoCriticalErrorBoxes {
public:
    NoCriticalErrorBoxes() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX)) {}
    ~NoCriticalErrorBoxes() { SetErrorMode(previous_); }
    NoCriticalErrorBoxes(const NoCriticalErrorBoxes&) = delete;
    NoCriticalErrorBoxes& operator=(const NoCriticalErrorBoxes&) = delete;

private:
    UINT previous_;
};

}  // namespace platform::win32
