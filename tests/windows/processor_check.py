#!/usr/bin/env python3
"""Checks that a Windows program runs on a 486 with its FPU: disassembles every
code section and fails on each instruction that later processors brought
(CMOVcc, FCMOVcc, FCOMI, RDTSC, CMPXCHG8B, SYSENTER, the long NOPs and hints,
MMX, SSE, ...), naming the function and object file it comes from. With
--cpu i386, also on those that the 486 brought (BSWAP, XADD, CMPXCHG, INVD,
WBINVD, INVLPG): then it runs on a 386 with its 387.

  processor_check.py [--objdump PROGRAM] [--map LINKER_MAP] [--cpu i486|i386] FILE

FILE is a program or an object file. Names come from the linker map when one
is given (the program itself may be stripped), else from FILE's own symbols.
CPUID passes only in a function that also flips EFLAGS.ID to see whether the
processor has it.
"""
import argparse
import bisect
import collections
import os
import re
import subprocess
import sys

PREFIXES = {0x26, 0x2E, 0x36, 0x3E, 0x64, 0x65, 0x66, 0x67, 0xF0, 0xF2, 0xF3}

# The two-byte opcodes (after 0F) that a 486 decodes; everything else there
# came later: CMOVcc (40-4F), RDTSC, RDMSR, RDPMC, SYSENTER, SYSEXIT (30-37),
# the hint and long-NOP space (18-1F), MMX and SSE, CMPXCHG8B (C7), ...
I486_TWO_BYTE = set(
    [0x00, 0x01, 0x02, 0x03, 0x06, 0x08, 0x09, 0x0B, 0x20, 0x21, 0x22, 0x23, 0x24, 0x26]
    + list(range(0x80, 0xA0))
    + [0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA8, 0xA9, 0xAB, 0xAC, 0xAD, 0xAF]
    + [0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xC1]
    + list(range(0xC8, 0xD0)))
CPUID = 0xA2
# What the 486 added to the 386's two-byte opcodes (INVLPG is 0F 01 /7).
I486_ADDITIONS = set([0x08, 0x09, 0xB0, 0xB1, 0xC0, 0xC1] + list(range(0xC8, 0xD0)))

# Registers that only MMX, SSE and AVX have.
NEWER_REGISTERS = re.compile(r"%(x|y|z)?mm\d|%k[0-7]\b")


def newer_than(cpu, code):
    """The reason an instruction (its bytes) needs more than cpu, or None."""
    i = 0
    while i < len(code) and code[i] in PREFIXES:
        i += 1
    if i >= len(code):
        return None
    op = code[i]
    modrm = code[i + 1] if i + 1 < len(code) else None
    if op == 0x0F:
        if modrm is None:
            return None
        if modrm == CPUID:
            return "cpuid"
        if modrm not in I486_TWO_BYTE:
            return f"opcode 0f {modrm:02x}"
        if cpu == "i386":
            third = code[i + 2] if i + 2 < len(code) else None
            if modrm in I486_ADDITIONS:
                return f"486 opcode 0f {modrm:02x}"
            if modrm == 0x01 and third is not None and third < 0xC0 and (third >> 3) & 7 == 7:
                return "486 invlpg"
        return None
    if modrm is None:
        return None
    register_form = modrm >= 0xC0
    reg = (modrm >> 3) & 7
    if op == 0xDA and 0xC0 <= modrm <= 0xDF:
        return "fcmov"
    if op == 0xDB and 0xC0 <= modrm <= 0xDF:
        return "fcmov"
    if op in (0xDB, 0xDF) and 0xE8 <= modrm <= 0xF7:
        return "fcomi/fucomi"
    if op in (0xDB, 0xDD, 0xDF) and not register_form and reg == 1:
        return "fisttp"
    return None


def disassemble(objdump, path):
    try:
        return subprocess.run([objdump, "-d", "-w", "--insn-width=16", path],
                              check=True, capture_output=True, text=True).stdout
    except FileNotFoundError:
        sys.exit(f"cannot run {objdump}")
    except subprocess.CalledProcessError as error:
        sys.exit(f"{objdump} -d {path} failed:\n{error.stderr.strip()}")


INSTRUCTION = re.compile(r"^\s*([0-9a-f]+):\t((?:[0-9a-f]{2} )+)\s*\t?(.*)$")
LABEL = re.compile(r"^([0-9a-f]+) <([^>]+)>:$")


def instructions(listing):
    """(address, bytes, text) per instruction, and {address: name} of the labels."""
    found, labels = [], {}
    for line in listing.splitlines():
        label = LABEL.match(line)
        if label:
            labels[int(label.group(1), 16)] = label.group(2)
            continue
        row = INSTRUCTION.match(line)
        if row:
            code = bytes(int(b, 16) for b in row.group(2).split())
            found.append((int(row.group(1), 16), code, row.group(3).strip()))
    return found, labels


MAP_SECTION = re.compile(r"^ (\.text\S*|\S+)?\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$")
MAP_SYMBOL = re.compile(r"^\s+0x([0-9a-f]+)\s+([^\s=]\S*)$")


def map_names(path):
    """{address: function name} and sorted [(start, end, object file)] of a GNU ld map."""
    symbols, pieces = {}, []
    pending = None
    with open(path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if re.match(r"^ \.text\S*$", line):
                pending = line.strip()
                continue
            section = MAP_SECTION.match(line)
            if section and (section.group(1) or pending) and "(" not in section.group(4)[:1]:
                name = section.group(1) or pending
                if name.startswith(".text"):
                    start, size = int(section.group(2), 16), int(section.group(3), 16)
                    if size:
                        pieces.append((start, start + size, section.group(4).strip()))
                pending = None
                continue
            pending = None
            symbol = MAP_SYMBOL.match(line)
            if symbol and int(symbol.group(1), 16):
                symbols.setdefault(int(symbol.group(1), 16), symbol.group(2))
    pieces.sort()
    return symbols, pieces


def locate(address, names, pieces):
    """'function (object)' of the nearest name at or before address."""
    starts = sorted(names)
    at = bisect.bisect_right(starts, address) - 1
    function = names[starts[at]] if at >= 0 else "?"
    where = ""
    if pieces:
        index = bisect.bisect_right(pieces, (address, float("inf"), "")) - 1
        if index >= 0 and pieces[index][0] <= address < pieces[index][1]:
            where = f" in {pieces[index][2]}"
            if at < 0 or starts[at] < pieces[index][0]:
                function = "?"
    return f"{function}{where}"


def guards_cpuid(body):
    """Whether a function's instructions flip EFLAGS.ID (bit 21) around pushf/popf."""
    texts = [text for _, _, text in body]
    return any(t.startswith("pushf") for t in texts) and any(t.startswith("popf") for t in texts) \
        and any("0x200000" in t for t in texts)


def check(listing, names, pieces, cpu="i486"):
    found, labels = instructions(listing)
    if not names:
        names = labels
    if not found:
        return ["no instructions found"], collections.Counter()
    starts = sorted(names)
    by_function = collections.defaultdict(list)
    for item in found:
        at = bisect.bisect_right(starts, item[0]) - 1
        by_function[starts[at] if at >= 0 else None].append(item)
    faults, kinds = [], collections.Counter()
    for function_start, body in by_function.items():
        for address, code, text in body:
            reason = newer_than(cpu, code)
            if reason is None and NEWER_REGISTERS.search(text):
                reason = "MMX/SSE register"
            if reason == "cpuid" and guards_cpuid(body):
                reason = None
            if reason:
                mnemonic = text.split()[0] if text else reason
                kinds[mnemonic] += 1
                faults.append(f"{address:08x} {text} ({reason}) in {locate(address, names, pieces)}")
    return faults, kinds


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--objdump", default="i686-w64-mingw32-objdump")
    parser.add_argument("--map")
    parser.add_argument("--cpu", choices=["i486", "i386"], default="i486")
    parser.add_argument("file")
    args = parser.parse_args()
    if not os.path.isfile(args.file):
        sys.exit(f"{args.file} does not exist: build it first")
    names, pieces = map_names(args.map) if args.map else ({}, [])
    faults, kinds = check(disassemble(args.objdump, args.file), names, pieces, args.cpu)
    for fault in faults:
        print(f"{args.file}: {fault}", file=sys.stderr)
    if faults:
        summary = ", ".join(f"{name} {count}" for name, count in kinds.most_common())
        print(f"{args.file}: {len(faults)} instructions beyond the {args.cpu}: {summary}", file=sys.stderr)
        return 1
    print(f"{args.file}: every instruction runs on the {args.cpu}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
