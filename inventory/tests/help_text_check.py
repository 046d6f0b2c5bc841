"""The help that --help prints holds its bytes in either language, pinned by
their SHA-256 (Base64), as Python's hashlib has it: too long a text to pin
byte by byte beside the others. Usage: help_text_check.py TOOL"""
import base64
import hashlib
import subprocess
import sys

PINS = {
    "en": "M2yqtxosIXj4PKPsew5RQ4q4ANZDLQbfXsQPsSXc0mQ=",
    "ru": "RlltxPFxfLZYFXdhlOFf3h1IDQHKIkUbtSfowaX7w8Q=",
}


def main():
    failures = []
    for language, pin in PINS.items():
        run = subprocess.run([sys.argv[1], "--lang", language, "--help"], capture_output=True, timeout=30)
        digest = base64.b64encode(hashlib.sha256(run.stdout).digest()).decode()
        if run.returncode != 0 or digest != pin:
            failures.append(f"--lang {language} --help: exit {run.returncode}, SHA-256 {digest}, pinned {pin}")
    for failure in failures:
        print(failure)
    if not failures:
        print("the help holds its pinned bytes in both languages")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
