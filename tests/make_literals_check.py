"""texts/make_literals.cmake writes each literal's letters as their
Windows-1251 bytes, as Python's codec has them, keeps comments and escapes as
they are, and refuses what it can't write.
Usage: make_literals_check.py CMAKE MAKE_LITERALS.cmake"""
import pathlib
import subprocess
import sys
import tempfile

# (source line, the line it must become, or None where it must fail naming the line)
CASES = [
    ('char k[] = "Мб";', r'char k[] = "\xCC\xE1";'),
    ('char k[] = "Ёё";', r'char k[] = "\xA8\xB8";'),
    # A hex digit after an escape would be taken into it.
    ('char k[] = "Да2a";', r'char k[] = "\xC4\xE0""2a";'),
    ('char k[] = "C:\\\\Отчёт \\"1\\"";', r'char k[] = "C:\\\xCE\xF2\xF7\xB8\xF2 \"1\"";'),
    ('char k[] = "A";  // "Мб", и так далее', 'char k[] = "A";  // "Мб", и так далее'),
    ("char k[] = \"'%s'\"; char q = '\"';", "char k[] = \"'%s'\"; char q = '\"';"),
    ('char k[] = "ü";', None),
    ('char Мб[] = "A";', None),
    ('char k[] = "Мб;', None),
    ('char k[] = "€";  // a sign of three bytes', r'char k[] = "\x88";  // a sign of three bytes'),
]

# Every character that Windows-1251 has above ASCII, each in a literal of its own.
UPPER_HALF = [bytes([b]).decode("cp1251") for b in range(0x80, 0x100) if b != 0x98]
CASES += [(f'char k[] = "{c}";', f'char k[] = "\\x{c.encode("cp1251")[0]:02X}";') for c in UPPER_HALF]


def main():
    cmake, script = sys.argv[1], sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory() as work:
        source = pathlib.Path(work) / "literals.h.in"
        output = pathlib.Path(work) / "literals.h"
        for line, expected in CASES:
            source.write_text("#pragma once\n" + line + "\n", encoding="utf-8")
            output.unlink(missing_ok=True)
            run = subprocess.run([cmake, f"-DSOURCE={source}", f"-DOUTPUT={output}", "-P", script],
                                 capture_output=True, text=True, timeout=30)
            if expected is None:
                if run.returncode == 0 or f"{source}:2:" not in run.stderr:
                    failures.append(f"{line!r}: not refused at its line ({run.returncode}, {run.stderr.strip()!r})")
                continue
            made = output.read_text(encoding="utf-8").split("\n") if run.returncode == 0 else []
            if made[1:] != ["#pragma once", expected, ""]:
                failures.append(f"{line!r}: made {made[1:]!r} ({run.stderr.strip()!r}), not {expected!r}")
    for failure in failures:
        print(failure)
    if not failures:
        print(f"{len(CASES)} lines made or refused as they should be")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
