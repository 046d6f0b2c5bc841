#!/usr/bin/env python3
"""Fails on an include that runs back up a layer.

Each tree is a list of layers from the bottom up; a file may include its own
layer's headers and those of the layers below, never one above, and layers
of one rank (siblings) never include each other. Tests, benchmarks, fuzzers
and samples stand outside and may include anything.

  layers_check.py SOURCE_DIR
"""
import pathlib
import re
import sys

# (folder of the layer, rank): a higher rank may include a lower one.
TREES = {
    "program": [("texts", 0), ("platform", 1), ("collect", 2), ("report", 3), ("ui", 4), ("app", 5)],
    "inventory": [("inventory/text", 0), ("inventory/system", 1), ("inventory/concurrency", 2),
                  ("inventory/parse", 3), ("inventory/scan", 4), ("inventory/table", 5),
                  ("inventory/output/csv", 6), ("inventory/output/page", 6), ("inventory/cli", 7)],
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path, layers):
    best = None
    for folder, rank in layers:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best[0]):
                best = (folder, rank)
    return best


def main():
    root = pathlib.Path(sys.argv[1])
    faults = []
    for layers in TREES.values():
        for folder, _ in layers:
            for source in sorted((root / folder).rglob("*")):
                if source.suffix not in (".cpp", ".h"):
                    continue
                own = layer_of(source.relative_to(root).as_posix(), layers)
                for included in INCLUDE.findall(source.read_text(encoding="utf-8", errors="replace")):
                    target = layer_of(included, layers)
                    if target is None or target[0] == own[0]:
                        continue
                    if target[1] >= own[1]:
                        faults.append(f"{source.relative_to(root)}: includes {included}, "
                                      f"of layer {target[0]}, which is not below {own[0]}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) run back up a layer")
        return 1
    print("every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
