#!/usr/bin/env python3
"""Turns a UTF-8 text with LF line ends into Windows-1251 with CR LF.

Fails on a character that Windows-1251 lacks, so that nothing is shipped
with a replacement character in it.

usage: to_cp1251.py SOURCE.txt OUTPUT.txt
"""
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8", newline="") as source:
        text = source.read()
    if "\r" in text:
        sys.exit(f"{sys.argv[1]}: keep LF line ends in the source; CR LF is added here")
    try:
        data = text.replace("\n", "\r\n").encode("cp1251")
    except UnicodeEncodeError as error:
        line = text.count("\n", 0, error.start) + 1
        sys.exit(f"{sys.argv[1]}:{line}: {text[error.start]!r} has no Windows-1251 code")
    with open(sys.argv[2], "wb") as output:
        output.write(data)


if __name__ == "__main__":
    main()
