"""The zip an administrator unpacks: the program, the fleet tool, the
logon script and a guide in each language, as the Notepad and command.com
of Windows 95 read them (CR LF; the Russian guide in Windows-1251, the
English one and the script in ASCII), each guide telling the logon line,
the logon script, the month's folder, and how to read the share with the
tool. Usage: dist_check.py ZIP"""
import sys
import zipfile

EXPECTED = ["ReadMe-en.txt", "ReadMe.txt", "logon.bat", "velmora-inventory.exe", "velmora.exe"]
# What each guide must tell, in its words.
TOLD = {
    "ReadMe.txt": ["velmora.exe \\\\SERVER\\Reports\\inv.txt", "call \\\\SERVER\\Velmora\\logon.bat",
                   "папку", "MONTH9X", "velmora-inventory.exe \\\\SERVER\\Reports", "inventory.csv",
                   "inventory.html", "/changes:", "--decreases-since"],
    "ReadMe-en.txt": ["velmora.exe \\\\SERVER\\Reports\\inv.txt", "call \\\\SERVER\\Velmora\\logon.bat",
                      "a folder a month", "MONTH9X", "velmora-inventory.exe \\\\SERVER\\Reports", "inventory.csv",
                      "inventory.html", "/changes:", "--decreases-since"],
}


def main():
    failures = []
    with zipfile.ZipFile(sys.argv[1]) as archive:
        names = sorted(archive.namelist())
        if names != EXPECTED:
            failures.append("the zip holds %s, not %s" % (names, EXPECTED))
        for name, encoding in (("ReadMe.txt", "cp1251"), ("ReadMe-en.txt", "ascii"), ("logon.bat", "ascii")):
            if name not in names:
                continue
            data = archive.read(name)
            if not data.endswith(b"\r\n") or data.count(b"\n") != data.count(b"\r\n"):
                failures.append(name + ": a line that does not end in CR LF")
            try:
                text = data.decode(encoding)
            except UnicodeDecodeError as error:
                failures.append("%s: not %s at byte %d" % (name, encoding, error.start))
                continue
            for told in TOLD.get(name, []):
                if told not in text:
                    failures.append("%s does not tell %r" % (name, told))
    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print("ok: the zip holds the guides, the logon script and both programs as Windows 95 reads them")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
