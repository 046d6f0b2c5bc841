#!/usr/bin/env python3
"""Writes the program's texts as Windows-1251 bytes: in each string literal
of a UTF-8 header every character outside ASCII becomes the \\xNN escape of
its byte; the rest of the header stays as it is.

Fails on a character that Windows-1251 lacks, and on one outside ASCII
that is neither in a literal nor in a comment, so that no text is compiled
with a byte that nobody typed.

usage: make_literals.py SOURCE.h.in OUTPUT.h
"""
import sys

HEX_DIGITS = "0123456789abcdefABCDEF"


class Fault(Exception):
    pass


def literal_bytes(body):
    """The body of one string literal, its characters outside ASCII escaped."""
    out = []
    at = 0
    while at < len(body):
        c = body[at]
        if c == "\\":
            out.append(body[at:at + 2])
            at += 2
            continue
        if ord(c) < 0x80:
            out.append(c)
        else:
            try:
                out.append(f"\\x{c.encode('cp1251')[0]:02X}")
            except UnicodeEncodeError:
                raise Fault(f"{c!r} has no Windows-1251 code")
            # An escape takes in every hex digit after it: the text goes on in a literal of its own.
            if at + 1 < len(body) and body[at + 1] in HEX_DIGITS:
                out.append('""')
        at += 1
    return "".join(out)


def quoted_end(line, at):
    """Where the literal or character opened at line[at] ends, past its quote."""
    end = at + 1
    while end < len(line) and line[end] != line[at]:
        end += 2 if line[end] == "\\" else 1
    if end >= len(line):
        raise Fault("a literal runs past its line")
    return end + 1


def windows_1251_line(line):
    out = []
    at = 0
    while at < len(line):
        c = line[at]
        if line.startswith("//", at):
            out.append(line[at:])
            break
        if c in "\"'":
            end = quoted_end(line, at)
            out.append(c + literal_bytes(line[at + 1:end - 1]) + c if c == '"' else line[at:end])
            at = end
            continue
        if ord(c) >= 0x80:
            raise Fault(f"{c!r} outside a literal")
        out.append(c)
        at += 1
    return "".join(out)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, output = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8", newline="") as file:
        lines = file.read().split("\n")
    made = [f"// Made by the build from {source.rsplit('/', 1)[-1]}: edit that."]
    for number, line in enumerate(lines, 1):
        try:
            made.append(windows_1251_line(line))
        except Fault as fault:
            sys.exit(f"{source}:{number}: {fault}")
    with open(output, "w", encoding="utf-8", newline="") as file:
        file.write("\n".join(made))


if __name__ == "__main__":
    main()
