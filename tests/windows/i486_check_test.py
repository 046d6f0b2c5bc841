#!/usr/bin/env python3
"""The i486 check on a small fixture: it must fail and name both functions
with planted instructions (cmov; fucomip, a long nop and rdtsc), and pass
the one that a 486 runs.

  i486_check_test.py --as ASSEMBLER --objdump OBJDUMP CHECK FIXTURE
"""
import argparse
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--as", dest="assembler", required=True)
    parser.add_argument("--objdump", required=True)
    parser.add_argument("check")
    parser.add_argument("fixture")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        obj = f"{folder}/fixture.o"
        subprocess.run([args.assembler, "-o", obj, args.fixture], check=True)
        run = subprocess.run([sys.executable, args.check, "--objdump", args.objdump, obj],
                             capture_output=True, text=True)
    report = run.stdout + run.stderr
    print(report)
    faults = [line for line in run.stderr.splitlines() if " in _" in line]
    expected = {"cmovb": "_picks_with_cmov", "fucomip": "_compares_like_a_p6",
                "nopl": "_compares_like_a_p6", "rdtsc": "_compares_like_a_p6"}
    problems = []
    if run.returncode != 1:
        problems.append(f"the check exited {run.returncode}, not 1")
    for mnemonic, function in expected.items():
        if not any(f" {mnemonic} " in f" {line} " and f" in {function}" in line for line in faults):
            problems.append(f"{mnemonic} in {function} not reported")
    if len(faults) != len(expected):
        problems.append(f"{len(faults)} instructions reported, not {len(expected)}")
    if "_fits_i486" in report:
        problems.append("an instruction of _fits_i486 was reported")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
