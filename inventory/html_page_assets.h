/*
 * Styles and drives a table whose rows all stand in the HTML. The script collects the row elements
 * of the table with id inventory once, then sorts that array and hides rows in place. The two work
 * independently: a sort moves rows without touching their hidden flag, and a filter hides rows
 * without moving them. The script runs as soon as it is parsed, so it must stand after the table,
 * the filter box and the totals it looks up.
 */
#pragma once
// The page's own style and script, written inline so that the page is one
// file that opens anywhere without a network.

namespace inventory {

// The arrows beside a sorted heading come from the aria-sort attribute that the script sets, so
// the look and what a screen reader is told cannot drift apart. The raw string keeps the
// backslashes of the CSS escapes as they are.
inline constexpr char kPageStyle[] = R"CSS(
body { font: 14px/1.4 "Segoe UI", Tahoma, "DejaVu Sans", sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.4em; margin: 0 0 .4em; }
.totals { font-size: 1.1em; margin: 0 0 .8em; }
.totals b { margin-right: 1.2em; }
#filter { font: inherit; padding: .25em .5em; width: 22em; margin-bottom: .8em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #ccc; padding: .25em .6em; text-align: left; vertical-align: top; }
th { background: #e8eef5; cursor: pointer; user-select: none; white-space: nowrap; position: sticky; top: 0; }
th:hover, th:focus { background: #d3deeb; }
th[aria-sort="ascending"]::after { content: " \25B2"; }
th[aria-sort="descending"]::after { content: " \25BC"; }
td.number { text-align: right; white-space: nowrap; }
tbody tr:nth-child(even) { background: #f6f8fa; }
)CSS";

// Cell texts are joined with a newline, which a one-line box cannot hold, so a match never spans
// two cells. A second sort on the same column turns it round; another column starts ascending.
// applyFilter needs columns named memory and disk, counts an empty cell as 0, and rounds the disk
// sum to three decimals, so 0.1 + 0.2 shows as 0.3. It also runs at the start if the browser has
// kept text in the filter box.
inline constexpr char kPageScript[] = R"JS(
(function () {
  'use strict';
  var table = document.getElementById('inventory');
  var body = table.tBodies[0];
  var headers = Array.prototype.slice.call(table.tHead.rows[0].cells);
  var rows = Array.prototype.slice.call(body.rows);
  var filter = document.getElementById('filter');
  var collator = new Intl.Collator('ru', {numeric: true, sensitivity: 'base'});
  var sorted = {index: -1, descending: false};

  function columnIndex(id) {
    return headers.findIndex(function (th) { return th.dataset.column === id; });
  }
  var memoryColumn = columnIndex('memory');
  var diskColumn = columnIndex('disk');
  var searchText = new Map(rows.map(function (row) {
    var cells = Array.prototype.map.call(row.cells, function (td) { return td.textContent; });
    return [row, cells.join('\n').toLowerCase()];
  }));

  function cell(row, index) { return row.cells[index].textContent; }

  function sortBy(index) {
    var descending = sorted.index === index && !sorted.descending;
    var numeric = headers[index].dataset.kind === 'number';
    rows.sort(function (a, b) {
      var x = cell(a, index), y = cell(b, index);
      /* Rows without a figure stay at the bottom either way. */
      if ((x === '') !== (y === '')) return x === '' ? 1 : -1;
      var order = numeric ? parseFloat(x) - parseFloat(y) : collator.compare(x, y);
      return descending ? -order : order;
    });
    rows.forEach(function (row) { body.appendChild(row); });
    headers.forEach(function (th) { th.removeAttribute('aria-sort'); });
    headers[index].setAttribute('aria-sort', descending ? 'descending' : 'ascending');
    sorted = {index: index, descending: descending};
  }

  function applyFilter() {
    var needle = filter.value.trim().toLowerCase();
    var shown = 0, memory = 0, disk = 0;
    rows.forEach(function (row) {
      var visible = needle === '' || searchText.get(row).indexOf(needle) !== -1;
      row.hidden = !visible;
      if (!visible) return;
      shown += 1;
      memory += parseFloat(cell(row, memoryColumn)) || 0;
      disk += parseFloat(cell(row, diskColumn)) || 0;
    });
    document.getElementById('total-computers').textContent =
        needle === '' ? String(rows.length) : shown + ' of ' + rows.length;
    document.getElementById('total-memory').textContent = String(memory);
    document.getElementById('total-disk').textContent = String(Math.round(disk * 1000) / 1000);
  }

  headers.forEach(function (th, index) {
    th.addEventListener('click', function () { sortBy(index); });
    th.addEventListener('keydown', function (event) {
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        sortBy(index);
      }
    });
  });
  filter.addEventListener('input', applyFilter);
  if (filter.value !== '') applyFilter();
})();
)JS";

}  // namespace inventory
