#!/usr/bin/env python3
"""The clock rating's constant holds only for the exact loop body: checks that
the Windows build's busy loop is push ax; mov ax,0FFFAh; pop ax; inc, cmp and
jne on a counter in memory, jumping back to the push, and nothing else."""
import argparse
import re
import subprocess
import sys

LOOP = [
    r"push\s+%ax",
    r"mov\s+\$0xfffa,%ax",
    r"pop\s+%ax",
    r"incl\s+(?P<counter>\S+\(%e[sb]p\))",
    r"cmpl\s+\$0x1312d01,(?P=counter)",
    r"jne\s+(0x)?(?P<target>[0-9a-f]+)(\s+<[^>]*>)?",
]


def main(exe, objdump):
    listing = subprocess.run([objdump, "-d", "--no-show-raw-insn", exe],
                             check=True, capture_output=True, text=True).stdout
    lines = [m.groups() for m in re.finditer(r"^\s*([0-9a-f]+):\s+(.*)$", listing, re.M)]
    found = 0
    for start in range(len(lines) - len(LOOP) + 1):
        window = lines[start:start + len(LOOP)]
        if "0x1312d01" not in window[4][1]:
            continue
        text = "\n".join(instruction.strip() for _, instruction in window)
        match = re.fullmatch("\n".join(LOOP), text)
        print(text)
        if not match or match.group("target") != window[0][0]:
            print("the busy loop is not exactly the six instructions, jumping back to the push", file=sys.stderr)
            return 1
        found += 1
    if found != 1:
        print(f"expected one busy loop, found {found}", file=sys.stderr)
        return 1
    print("busy loop: six instructions")
    return 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--objdump", default="i686-w64-mingw32-objdump")
    parser.add_argument("exe")
    arguments = parser.parse_args()
    sys.exit(main(arguments.exe, arguments.objdump))
