#!/usr/bin/env python3
"""The processor check on a small fixture: for each processor it must fail
and name every planted instruction that processor lacks, in its function,
and report nothing of the functions that it runs; on the object file by its
own symbols, and on a stripped program linked from it by its linker map.

  processor_check_test.py --as ASSEMBLER --ld LINKER --objdump OBJDUMP CHECK FIXTURE
"""
import argparse
import re
import subprocess
import sys
import tempfile

NEWER_THAN_486 = {"cmovb": "picks_with_cmov", "fucomip": "compares_like_a_p6",
                  "nopl": "compares_like_a_p6", "rdtsc": "compares_like_a_p6"}
NEWER_THAN_386 = dict(NEWER_THAN_486, bswap="needs_a_486", xadd="needs_a_486", cmpxchg="needs_a_486",
                      invlpg="needs_a_486")
# processor: (instructions reported with their functions, functions left alone)
EXPECTED = {
    "i486": (NEWER_THAN_486, ["runs_on_a_386", "needs_a_486"]),
    "i386": (NEWER_THAN_386, ["runs_on_a_386"]),
}


def names(function, line):
    """Whether a reported line places its instruction in function (with or without the leading _)."""
    return re.search(rf" in _?{function}\b", line) is not None


def problems_for(cpu, run, object_name):
    reported, clean = EXPECTED[cpu]
    faults = [line for line in run.stderr.splitlines() if re.search(r"\(.*\) in ", line)]
    problems = []
    if run.returncode != 1:
        problems.append(f"the check exited {run.returncode}, not 1")
    for mnemonic, function in reported.items():
        if not any(line.split()[2].startswith(mnemonic) and names(function, line) for line in faults):
            problems.append(f"{mnemonic} in {function} not reported")
    if len(faults) != len(reported):
        problems.append(f"{len(faults)} instructions reported, not {len(reported)}")
    if object_name and not all(line.endswith(f" in {object_name}") for line in faults):
        problems.append(f"not every instruction is placed in {object_name}")
    for function in clean:
        if any(names(function, line) for line in faults):
            problems.append(f"an instruction of {function} was reported")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--as", dest="assembler", required=True)
    parser.add_argument("--ld", dest="linker", required=True)
    parser.add_argument("--objdump", required=True)
    parser.add_argument("check")
    parser.add_argument("fixture")
    args = parser.parse_args()
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        obj = f"{folder}/fixture.o"
        exe, map_file = f"{folder}/fixture.exe", f"{folder}/fixture.map"
        subprocess.run([args.assembler, "-o", obj, args.fixture], check=True)
        subprocess.run([args.linker, "-s", "-e", "_runs_on_a_386", "-Map", map_file, "-o", exe, obj], check=True)
        for what, target, extra, object_name in [("object file", obj, [], None),
                                                 ("stripped program", exe, ["--map", map_file], obj)]:
            for cpu in EXPECTED:
                run = subprocess.run([sys.executable, args.check, "--objdump", args.objdump, "--cpu", cpu, *extra,
                                      target], capture_output=True, text=True)
                print(run.stdout + run.stderr)
                problems += [f"{what}, {cpu}: {problem}" for problem in problems_for(cpu, run, object_name)]
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
