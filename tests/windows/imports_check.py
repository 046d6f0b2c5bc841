#!/usr/bin/env python3
"""Checks that a Windows program still loads on Windows 95.

  imports_check.py [--objdump PROGRAM] [--expected LIST] imports EXE
      every imported DLL is one that Windows 95 has, and no imported
      function is one that Windows 95 lacks (those must be looked up at run
      time, or the loader refuses the whole program); with LIST (lines of
      "dll function", # for comments), the imports are exactly those;
  imports_check.py [--objdump PROGRAM] header EXE
      a 32-bit i386 GUI program whose subsystem version is 4.0, the highest
      that the Windows 95 loader accepts.
"""
import argparse
import os
import re
import subprocess
import sys

# The DLLs of every Windows 95 as it is installed. Not msvcrt.dll, which came
# with later updates and other programs, nor wsock32.dll, which only a setup
# with networking installs: the program loads that one at run time.
ALLOWED_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "advapi32.dll"}

# Functions that the DLLs of the first Windows 95 do not export, with the
# first system that has them, or export only as failing stubs. Any of them in the import table
# stops the program from loading, or from working, there.
MISSING_ON_WINDOWS_95 = {
    "kernel32.dll": {
        # Disks, files and memory
        "GetDiskFreeSpaceExA": "95 OSR2",
        "GetDiskFreeSpaceExW": "95 OSR2",
        "GlobalMemoryStatusEx": "2000",
        "GetFileAttributesExA": "98 / NT 4",
        "GetFileAttributesExW": "98 / NT 4",
        "GetFileSizeEx": "2000",
        "SetFilePointerEx": "2000",
        "GetLongPathNameA": "98 / 2000",
        "GetLongPathNameW": "98 / 2000",
        "FindFirstFileExA": "NT 4",
        "FindFirstFileExW": "NT 4",
        "CopyFileExA": "NT 4",
        "CreateHardLinkA": "2000",
        "CreateSymbolicLinkA": "Vista",
        "GetFinalPathNameByHandleA": "Vista",
        "GetFinalPathNameByHandleW": "Vista",
        "GetSystemWindowsDirectoryA": "2000",
        "SetDllDirectoryA": "XP SP1",
        # Critical sections, interlocked operations and waiting
        "InitializeCriticalSectionAndSpinCount": "98 / NT 4 SP3",
        "InitializeCriticalSectionEx": "Vista",
        "SetCriticalSectionSpinCount": "98 / NT 4 SP3",
        "TryEnterCriticalSection": "NT 4",
        "InterlockedCompareExchange": "98 / NT 4",
        "InterlockedExchangeAdd": "98 / NT 4",
        "InterlockedPushEntrySList": "XP",
        "InterlockedPopEntrySList": "XP",
        "InitializeSListHead": "XP",
        "SwitchToThread": "NT 4",
        "CreateWaitableTimerA": "98 / NT 4",
        "CreateWaitableTimerW": "98 / NT 4",
        "SetWaitableTimer": "98 / NT 4",
        "CancelWaitableTimer": "98 / NT 4",
        "CreateEventExA": "Vista",
        "CreateEventExW": "Vista",
        "CreateMutexExA": "Vista",
        "CreateMutexExW": "Vista",
        "CreateSemaphoreExA": "Vista",
        "CreateSemaphoreExW": "Vista",
        "InitOnceExecuteOnce": "Vista",
        "InitOnceBeginInitialize": "Vista",
        "InitOnceComplete": "Vista",
        "InitializeSRWLock": "Vista",
        "AcquireSRWLockExclusive": "Vista",
        "AcquireSRWLockShared": "Vista",
        "ReleaseSRWLockExclusive": "Vista",
        "ReleaseSRWLockShared": "Vista",
        "TryAcquireSRWLockExclusive": "7",
        "TryAcquireSRWLockShared": "7",
        "InitializeConditionVariable": "Vista",
        "SleepConditionVariableCS": "Vista",
        "SleepConditionVariableSRW": "Vista",
        "WakeConditionVariable": "Vista",
        "WakeAllConditionVariable": "Vista",
        "FlushProcessWriteBuffers": "Vista",
        # Fibre-local storage
        "FlsAlloc": "2003 / Vista",
        "FlsFree": "2003 / Vista",
        "FlsGetValue": "2003 / Vista",
        "FlsSetValue": "2003 / Vista",
        # Exceptions, debugging and stack
        "AddVectoredExceptionHandler": "XP",
        "RemoveVectoredExceptionHandler": "XP",
        "AddVectoredContinueHandler": "2003",
        "RemoveVectoredContinueHandler": "2003",
        "SetThreadStackGuarantee": "2003 SP1 / Vista",
        "IsDebuggerPresent": "98 / NT 4",
        "RtlCaptureContext": "XP",
        "RtlCaptureStackBackTrace": "XP",
        "EncodePointer": "XP SP2",
        "DecodePointer": "XP SP2",
        "SetProcessDEPPolicy": "XP SP3",
        "HeapSetInformation": "XP",
        "GetErrorMode": "Vista",
        # Time, processor and process
        "GetTickCount64": "Vista",
        "GetSystemTimePreciseAsFileTime": "8",
        "IsProcessorFeaturePresent": "98 / NT 4",
        "GetNativeSystemInfo": "XP",
        "GetLogicalProcessorInformation": "XP SP3",
        "GetCurrentProcessorNumber": "Vista",
        "IsWow64Process": "XP SP2",
        "GetModuleHandleExA": "XP",
        "GetModuleHandleExW": "XP",
        "GetProcessId": "XP SP1",
        "GetThreadId": "2003 / Vista",
        "GetConsoleWindow": "2000",
        "AttachConsole": "XP",
        "VerifyVersionInfoA": "2000",
        "VerifyVersionInfoW": "2000",
        "SetThreadDescription": "10",
        # Locale names
        "GetLocaleInfoEx": "Vista",
        "GetDateFormatEx": "Vista",
        "GetTimeFormatEx": "Vista",
        "GetUserDefaultLocaleName": "Vista",
        "LocaleNameToLCID": "Vista",
        "LCIDToLocaleName": "Vista",
        "LCMapStringEx": "Vista",
        "CompareStringEx": "Vista",
        "IsValidLocaleName": "Vista",
    },
    "advapi32.dll": {
        "RegGetValueA": "Vista",
        "RegGetValueW": "Vista",
        "RegDeleteKeyExA": "Vista",
        "RegOpenKeyTransactedA": "Vista",
        "SystemFunction036": "XP",  # RtlGenRandom
    },
    "user32.dll": {
        # Unicode windows: 95, 98 and ME have these only as failing stubs,
        # so the program looks them up at run time and uses them on NT alone.
        "RegisterClassW": "NT (stub on 9x)",
        "GetClassInfoW": "NT (stub on 9x)",
        "CreateWindowExW": "NT (stub on 9x)",
        "DefWindowProcW": "NT (stub on 9x)",
        "GetMessageW": "NT (stub on 9x)",
        "IsDialogMessageW": "NT (stub on 9x)",
        "DispatchMessageW": "NT (stub on 9x)",
        "SetWindowTextW": "NT (stub on 9x)",
        "MessageBoxW": "NT (stub on 9x)",
        "GetMonitorInfoA": "98 / 2000",
        "MonitorFromWindow": "98 / 2000",
        "MonitorFromPoint": "98 / 2000",
        "EnumDisplayMonitors": "98 / 2000",
        "GetAncestor": "98 / NT 4 SP4",
        "GetWindowInfo": "98 / NT 4 SP6",
        "GetGUIThreadInfo": "98 / NT 4 SP3",
        "TrackMouseEvent": "98 / NT 4",
        "SendInput": "98 / NT 4 SP3",
        "AnimateWindow": "98 / 2000",
        "FlashWindowEx": "98 / 2000",
        "SetLayeredWindowAttributes": "2000",
        "UpdateLayeredWindow": "2000",
        "GetLastInputInfo": "2000",
        "GetMenuInfo": "98 / 2000",
        "SetMenuInfo": "98 / 2000",
        "AllowSetForegroundWindow": "ME / 2000",
        "LockSetForegroundWindow": "ME / 2000",
        "PrintWindow": "XP",
        "GetRawInputData": "XP",
        "MessageBoxTimeoutA": "XP",
        "SetProcessDPIAware": "Vista",
        "SetProcessDpiAwarenessContext": "10",
        "GetDpiForWindow": "10",
    },
    "gdi32.dll": {
        "GetDCBrushColor": "2000",
        "SetDCBrushColor": "2000",
        "GetDCPenColor": "2000",
        "SetDCPenColor": "2000",
        "AddFontResourceExA": "2000",
        "AddFontMemResourceEx": "2000",
        "GetFontUnicodeRanges": "2000",
        "GetGlyphIndicesA": "2000",
        "GetTextExtentPointI": "2000",
        "GetLayout": "98 / 2000",
        "SetLayout": "98 / 2000",
    },
}

def objdump_private_headers(objdump, exe):
    try:
        return subprocess.run([objdump, "-p", exe], check=True, capture_output=True, text=True).stdout
    except FileNotFoundError:
        sys.exit(f"cannot run {objdump}")
    except subprocess.CalledProcessError as error:
        sys.exit(f"{objdump} -p {exe} failed:\n{error.stderr.strip()}")


def imported_functions(dump):
    """{dll name as written: [function names]}; imports by ordinal have no name."""
    imports = {}
    current = None
    for line in dump.splitlines():
        dll = re.match(r"\s*DLL Name: (\S+)", line)
        if dll:
            current = imports.setdefault(dll.group(1), [])
            continue
        if current is None:
            continue
        row = re.match(r"\t[0-9a-fA-F]+\t\s*\d+\s+(\S+)", line)
        if row:
            current.append(row.group(1))
        elif not line.strip() or line.lstrip().startswith("vma:"):
            continue
        else:
            current = None
    return imports


def missing_on_windows_95(dll, function):
    return MISSING_ON_WINDOWS_95.get(dll, {}).get(function)


def check_imports(dump):
    imports = imported_functions(dump)
    if not imports:
        return ["no import table found"]
    faults = []
    for dll, functions in sorted(imports.items()):
        key = dll.lower()
        if key not in ALLOWED_DLLS:
            faults.append(f"imports {dll}, which is not one of {', '.join(sorted(ALLOWED_DLLS))}")
            continue
        for function in functions:
            since = missing_on_windows_95(key, function)
            if since:
                faults.append(f"imports {dll}!{function}, which Windows 95 lacks (since {since}): "
                              "look it up at run time instead")
    return faults


def read_expected(path):
    """{(dll in lower case, function)} of an expected-imports list."""
    expected = set()
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.split("#", 1)[0].strip()
            if line:
                dll, function = line.split()
                expected.add((dll.lower(), function))
    return expected


def check_expected(dump, expected, list_path):
    imported = {(dll.lower(), function) for dll, functions in imported_functions(dump).items()
                for function in functions}
    faults = [f"imports {dll}!{function}, which {list_path} does not list: "
              "list it once it is certain that Windows 95 has it" for dll, function in sorted(imported - expected)]
    faults += [f"no longer imports {dll}!{function}: take it off {list_path}"
               for dll, function in sorted(expected - imported)]
    return faults


def header_field(dump, name):
    found = re.search(rf"^{name}\s+(\S+)", dump, re.MULTILINE)
    return found.group(1) if found else None


def check_header(dump):
    faults = []
    if not re.search(r"file format pei-i386\b", dump):
        faults.append("not a 32-bit i386 Windows program (file format is not pei-i386)")
    subsystem = header_field(dump, "Subsystem")
    if subsystem is None or int(subsystem, 16) != 2:
        faults.append(f"subsystem is {subsystem}, not 2 (Windows GUI)")
    version = (header_field(dump, "MajorSubsystemVersion"), header_field(dump, "MinorSubsystemVersion"))
    if version != ("4", "0"):
        faults.append(f"subsystem version is {version[0]}.{version[1]}, not 4.0: Windows 95 refuses anything newer")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--objdump", default="i686-w64-mingw32-objdump")
    parser.add_argument("--expected", help="the exact list of imports, for the imports check")
    parser.add_argument("check", choices=["imports", "header"])
    parser.add_argument("exe")
    args = parser.parse_args()
    if not os.path.isfile(args.exe):
        sys.exit(f"{args.exe} does not exist: build the Windows program first")
    dump = objdump_private_headers(args.objdump, args.exe)
    if args.check == "imports":
        faults = check_imports(dump)
        if args.expected:
            faults += check_expected(dump, read_expected(args.expected), args.expected)
    else:
        faults = check_header(dump)
    for fault in faults:
        print(f"{args.exe}: {fault}", file=sys.stderr)
    if faults:
        return 1
    print(f"{args.exe}: {args.check} fit Windows 95")
    return 0


if __name__ == "__main__":
    sys.exit(main())
