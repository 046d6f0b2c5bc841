#!/usr/bin/env python3
"""Fails when a file is larger than its budget.

  size_check.py FILE BUDGET_BYTES
"""
import os
import sys


def main(path, budget):
    if not os.path.isfile(path):
        sys.exit(f"{path} does not exist: build it first")
    size = os.path.getsize(path)
    print(f"{path}: {size} bytes of a budget of {budget} ({budget - size} to spare)")
    if size > budget:
        print(f"{path} is {size - budget} bytes over its budget", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2])))
