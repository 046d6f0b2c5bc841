#!/usr/bin/env python3
"""The Windows program starts at its own entry point, which runs no static
constructors, no thread-local callbacks and no pseudo-relocations: checks in
its linker map that it has none of them.

  startup_check.py LINKER_MAP
"""
import re
import sys

# Input sections whose contents the C runtime's startup code would run.
RUN_BY_STARTUP = re.compile(r"^ (\.ctors(\.\S+)?|\.CRT\$X[CIPT]\S*|\.tls\S*)\s*(0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S+))?$")


def main(map_path):
    with open(map_path, encoding="utf-8", errors="replace") as lines:
        text = lines.read().split("Linker script and memory map", 1)[-1].splitlines()
    faults = []
    pending = None
    for line in text:
        found = RUN_BY_STARTUP.match(line)
        if found and not found.group(3):
            pending = found.group(1)
            continue
        if pending:
            rest = re.match(r"^\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S+)$", line)
            if rest and int(rest.group(1), 16):
                faults.append(f"{pending} from {rest.group(2)}")
            pending = None
        if found and int(found.group(4), 16):
            faults.append(f"{found.group(1)} from {found.group(5)}")
        size = re.match(r"^\s+0x([0-9a-f]+)\s+__rt_psrelocs_size = ", line)
        if size and int(size.group(1), 16):
            faults.append(f"{int(size.group(1), 16)} bytes of pseudo-relocations")
    for fault in faults:
        print(f"{map_path}: the program's entry point would not run {fault}", file=sys.stderr)
    if faults:
        return 1
    print(f"{map_path}: nothing for a C runtime's startup code to run")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
