#!/usr/bin/env bash
# The CSV written with Russian texts, opened by LibreOffice as a
# Russian-locale spreadsheet takes it (";" between cells, Russian number
# recognition, UTF-8 by its byte-order mark): every row in the table's 15
# columns, the headings whole, and the figures numbers equal to those of the
# English CSV of the same share, which Python's csv module reads.
# Usage: office_columns_check.sh VELMORA_INVENTORY VELMORA_INVENTORY_SAMPLES SOFFICE
set -euo pipefail
inventory=$1 samples=$2 soffice=$3
source "$(dirname "$0")/checks.sh" office-columns
soffice_pid=
stop_soffice() { if [ -n "$soffice_pid" ]; then kill "$soffice_pid" 2>/dev/null || true; wait "$soffice_pid" 2>/dev/null || true; fi; }
trap 'stop_soffice; rm -rf "$work"' EXIT

mkdir -p "$work/share"
"$samples" "$work/share" 12
"$inventory" --lang ru --csv "$work/ru.csv" "$work/share" >/dev/null
"$inventory" --lang en --csv "$work/en.csv" "$work/share" >/dev/null

# 59 is ";", 34 the quote, 76 UTF-8, 1 the first line, 1049 Russian (Russia).
LC_ALL=ru_RU.UTF-8 timeout 300 "$soffice" -env:UserInstallation="file://$work/profile" --headless \
  --infilter="CSV:59,34,76,1,,1049" --convert-to fods --outdir "$work/out" "$work/ru.csv" >"$work/soffice.log" 2>&1 &
soffice_pid=$!
wait "$soffice_pid" || { fail "soffice: $(cat "$work/soffice.log")"; exit 1; }
soffice_pid=

python3 - "$work/out/ru.fods" "$work/en.csv" <<'PY' && pass "the Russian CSV opens in its columns" || fail "the Russian CSV's columns"
import csv, sys
import xml.etree.ElementTree as ET
ns = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
      "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}
def attribute(cell, prefix, name):
    return cell.get("{%s}%s" % (ns[prefix], name))
rows = []
for row in ET.parse(sys.argv[1]).getroot().iter("{%s}table-row" % ns["table"]):
    cells = []
    for cell in row.findall("table:table-cell", ns):
        repeat = int(attribute(cell, "table", "number-columns-repeated") or 1)
        text = "\n".join("".join(p.itertext()) for p in cell.findall("text:p", ns))
        cells += [(attribute(cell, "office", "value-type"), attribute(cell, "office", "value"), text)] * repeat
    while cells and cells[-1][2] == "" and cells[-1][0] is None:
        cells.pop()
    if cells:
        rows.append(cells)
english = list(csv.reader(open(sys.argv[2], encoding="utf-8-sig", newline="")))
assert len(rows) == len(english) == 13, (len(rows), len(english))
heading = [text for _, _, text in rows[0]]
assert heading[0] == "Компьютер" and heading[5] == "Частота, МГц" and heading[8] == "Диски, Гб", heading
for office, plain in zip(rows, english):
    assert len(office) <= 15 and len(plain) == 15, (office, plain)
for office, plain in zip(rows[1:], english[1:]):
    assert office[0][2] == plain[0], (office[0], plain[0])
    for column in (5, 7, 8, 9, 12):  # clock, memory, disk, reports, age
        kind, value, _ = office[column]
        assert kind == "float" and float(value) == float(plain[column]), (column, office[column], plain[column])
PY
[ "$failures" -eq 0 ]
