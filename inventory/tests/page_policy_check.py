"""The page the tool writes lets in its style and script by hashes that an
independent SHA-256 (Python's) of the embedded files gives, and holds those
files byte for byte. Usage: page_policy_check.py TOOL SAMPLES GENERATED_PAGE_FOLDER"""
import base64
import hashlib
import pathlib
import re
import subprocess
import sys
import tempfile


def source(data):
    return "'sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode() + "'"


def main():
    tool, samples, folder = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    script = (folder / "page.js").read_bytes()
    style = (folder / "page.css").read_bytes()
    with tempfile.TemporaryDirectory() as work:
        share = pathlib.Path(work) / "share"
        share.mkdir()
        # A share without a report gives no page.
        subprocess.run([samples, str(share), "1"], check=True, timeout=30, stdout=subprocess.DEVNULL)
        page_path = pathlib.Path(work) / "page.html"
        subprocess.run([tool, "--html", str(page_path), str(share)], check=True, timeout=30,
                       stdout=subprocess.DEVNULL)
        page = page_path.read_bytes()
    policy = re.search(rb'Content-Security-Policy" content="([^"]*)"', page).group(1).decode()
    failures = []
    if "style-src " + source(style) + ";" not in policy:
        failures.append("style-src is not the hash of page.css: " + policy)
    if "script-src " + source(script) + ";" not in policy:
        failures.append("script-src is not the hash of page.js: " + policy)
    if b"<style>" + style + b"</style>" not in page:
        failures.append("the page's style is not page.css byte for byte")
    if b"<script>" + script + b"</script>" not in page:
        failures.append("the page's script is not page.js byte for byte")
    for failure in failures:
        print(failure)
    if not failures:
        print("the policy lets in page.css and page.js as embedded")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
