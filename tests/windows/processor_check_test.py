#!/usr/bin/env python3
"""The processor check on a small fixture: for each processor it must fail
and name every planted instruction that processor lacks, in its function,
and report nothing of the functions that it runs.

  processor_check_test.py --as ASSEMBLER --objdump OBJDUMP CHECK FIXTURE
"""
import argparse
import subprocess
import sys
import tempfile

NEWER_THAN_486 = {"cmovb": "_picks_with_cmov", "fucomip": "_compares_like_a_p6",
                  "nopl": "_compares_like_a_p6", "rdtsc": "_compares_like_a_p6"}
NEWER_THAN_386 = dict(NEWER_THAN_486, bswap="_needs_a_486", xadd="_needs_a_486", cmpxchg="_needs_a_486",
                      invlpg="_needs_a_486")
# processor: (instructions reported with their functions, functions left alone)
EXPECTED = {
    "i486": (NEWER_THAN_486, ["_runs_on_a_386", "_needs_a_486"]),
    "i386": (NEWER_THAN_386, ["_runs_on_a_386"]),
}


def problems_for(cpu, run):
    reported, clean = EXPECTED[cpu]
    faults = [line for line in run.stderr.splitlines() if " in _" in line]
    problems = []
    if run.returncode != 1:
        problems.append(f"the check exited {run.returncode}, not 1")
    for mnemonic, function in reported.items():
        if not any(line.split()[2].startswith(mnemonic) and f" in {function}" in line for line in faults):
            problems.append(f"{mnemonic} in {function} not reported")
    if len(faults) != len(reported):
        problems.append(f"{len(faults)} instructions reported, not {len(reported)}")
    for function in clean:
        if f" in {function}" in run.stderr:
            problems.append(f"an instruction of {function} was reported")
    return [f"{cpu}: {problem}" for problem in problems]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--as", dest="assembler", required=True)
    parser.add_argument("--objdump", required=True)
    parser.add_argument("check")
    parser.add_argument("fixture")
    args = parser.parse_args()
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        obj = f"{folder}/fixture.o"
        subprocess.run([args.assembler, "-o", obj, args.fixture], check=True)
        for cpu in EXPECTED:
            run = subprocess.run([sys.executable, args.check, "--objdump", args.objdump, "--cpu", cpu, obj],
                                 capture_output=True, text=True)
            print(run.stdout + run.stderr)
            problems += problems_for(cpu, run)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
