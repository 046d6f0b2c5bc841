/*
 * Draws, sorts, filters and charts the table from the JSON in the inventory-data element. Rows are
 * known by their index in that data: order holds all indexes as sorted, passes flags the ones the
 * filters let through, and shown is order reduced to those. A changed filter or chart bar goes
 * through update, which refills passes, the totals and the bars; a sort only reorders and rebuilds
 * shown. Both end in renderRows, which puts the part of shown near the window into the document.
 * Scrolling and resizing call renderRows alone.
 */
#pragma once
// The page's own script, written inline and let in by its hash. The rows come
// from the page's JSON data; only the rows in sight are in the document, so
// that sorting and filtering tens of thousands of rows lays out a screenful.

namespace inventory {

// The text is pasted as it stands between script tags, so it must not contain a closing script
// tag, nor the sequence that ends this raw string. Header cells are matched to data columns by
// position, and the first row of the table head must be the headings, with the filter boxes in a
// later one. The widths, the spacers and the chart bars must be set up before the closing call of
// update, since var declarations are hoisted but hold undefined until their line has run.
inline constexpr char kPageScript[] = R"JS(
(function () {
  'use strict';
  var data = JSON.parse(document.getElementById('inventory-data').textContent);
  var columns = data.columns, cells = data.rows, charts = data.charts, stale = data.stale || null;
  var count = cells.length;
  var table = document.getElementById('inventory');
  var body = table.tBodies[0];
  var headers = Array.prototype.slice.call(table.tHead.rows[0].cells);
  var columnBoxes = Array.prototype.slice.call(table.tHead.querySelectorAll('input[data-filter-column]'));
  var freeBox = document.getElementById('filter');
  var clearButton = document.getElementById('clear-filters');
  var collator = new Intl.Collator('ru', {numeric: true, sensitivity: 'base'});
  var OVERSCAN = 8, WIDEST = 40;

  function columnIndex(id) {
    for (var c = 0; c < columns.length; ++c) if (columns[c].id === id) return c;
    return -1;
  }

  /* Control characters would pass unseen or disturb the text: they are shown
     as \xHH (\uHHHH above U+00FF) in a marked span. */
  var CONTROL = /[\u0000-\u001f\u007f-\u009f\u202a-\u202e\u2066-\u2069]/;
  var CONTROLS = /[\u0000-\u001f\u007f-\u009f\u202a-\u202e\u2066-\u2069]/g;
  function escapeOf(ch) {
    var code = ch.charCodeAt(0);
    var hex = code.toString(16).toUpperCase();
    return code < 0x100 ? '\\x' + ('0' + hex).slice(-2) : '\\u' + ('000' + hex).slice(-4);
  }
  function visible(text) { return text.replace(CONTROLS, escapeOf); }
  function showText(element, text) {
    if (!CONTROL.test(text)) {
      element.textContent = text;
      return;
    }
    element.textContent = '';
    var at = 0;
    text.replace(CONTROLS, function (ch, where) {
      if (where > at) element.appendChild(document.createTextNode(text.slice(at, where)));
      var mark = document.createElement('span');
      mark.className = 'control';
      mark.textContent = escapeOf(ch);
      element.appendChild(mark);
      at = where + 1;
      return ch;
    });
    if (at < text.length) element.appendChild(document.createTextNode(text.slice(at)));
  }

  var figures = columns.map(function (column, c) {
    if (column.kind !== 'number') return null;
    var values = new Float64Array(count);
    for (var r = 0; r < count; ++r) values[r] = cells[r][c] === '' ? NaN : Number(cells[r][c]);
    return values;
  });
  var ranks = [];
  /* Collation order made once per column, over its distinct texts, ties
     sharing a rank; NaN where empty. */
  function sortKeys(c) {
    if (figures[c]) return figures[c];
    if (ranks[c]) return ranks[c];
    var distinct = [], slot = new Map(), slots = new Int32Array(count);
    for (var r = 0; r < count; ++r) {
      var text = cells[r][c], at = slot.get(text);
      if (at === undefined) {
        at = distinct.length;
        slot.set(text, at);
        distinct.push(text);
      }
      slots[r] = at;
    }
    var byText = distinct.map(function (text, at) { return at; });
    byText.sort(function (a, b) { return collator.compare(distinct[a], distinct[b]); });
    var distinctRank = new Float64Array(distinct.length), current = 0;
    byText.forEach(function (at, k) {
      if (k > 0 && collator.compare(distinct[byText[k - 1]], distinct[at]) !== 0) current = k;
      distinctRank[at] = distinct[at] === '' ? NaN : current;
    });
    var rank = new Float64Array(count);
    for (var r2 = 0; r2 < count; ++r2) rank[r2] = distinctRank[slots[r2]];
    ranks[c] = rank;
    return rank;
  }
  var rowText = cells.map(function (row) { return row.join('\n').toLowerCase(); });
  var columnText = [];
  function textOf(c) {
    if (!columnText[c]) columnText[c] = cells.map(function (row) { return row[c].toLowerCase(); });
    return columnText[c];
  }

  /* A number column's filter may compare: ">=512", "<80", "=0"; anything
     else, in any column, is text that the cell must hold (any case). */
  var COMPARISON = /^(<=|>=|<|>|=)\s*(-?\d+(?:[.,]\d*)?)$/;
  function columnTest(c, text) {
    var comparison = figures[c] && COMPARISON.exec(text);
    if (comparison) {
      var values = figures[c], limit = Number(comparison[2].replace(',', '.')), op = comparison[1];
      return function (r) {
        var v = values[r];
        return op === '<' ? v < limit : op === '<=' ? v <= limit : op === '>' ? v > limit :
               op === '>=' ? v >= limit : v === limit;
      };
    }
    var needle = text.toLowerCase(), texts = textOf(c);
    return function (r) { return texts[r].indexOf(needle) !== -1; };
  }

  var order = [];
  for (var r0 = 0; r0 < count; ++r0) order.push(r0);
  var sorted = {column: -1, descending: false};
  var passes = new Uint8Array(count).fill(1);
  var shown = order.slice();
  var chosen = charts.map(function () { return -1; });

  function sortBy(c) {
    var descending = sorted.column === c && !sorted.descending;
    var keys = sortKeys(c);
    order.sort(function (a, b) {
      var x = keys[a], y = keys[b];
      /* Rows without a figure stay at the bottom either way. */
      if (isNaN(x) !== isNaN(y)) return isNaN(x) ? 1 : -1;
      if (x !== y && !isNaN(x)) return descending ? y - x : x - y;
      return a - b;
    });
    headers.forEach(function (th) { th.removeAttribute('aria-sort'); });
    headers[c].setAttribute('aria-sort', descending ? 'descending' : 'ascending');
    sorted = {column: c, descending: descending};
    shown = order.filter(function (r) { return passes[r]; });
    renderRows(true);
  }

  var chartBars = [];
  function buildCharts() {
    var box = document.getElementById('charts');
    charts.forEach(function (chart, k) {
      var figure = document.createElement('div');
      figure.className = 'chart';
      var longest = Math.max.apply(null, chart.bars.map(function (label) { return label.length; }));
      figure.style.setProperty('--label-width', Math.min(longest * 0.55 + 0.6, 16) + 'em');
      var title = document.createElement('h2');
      title.textContent = chart.title;
      var list = document.createElement('ol');
      chartBars.push(chart.bars.map(function (label, b) {
        var item = document.createElement('li');
        var button = document.createElement('button');
        button.type = 'button';
        button.className = 'bar';
        button.dataset.chart = chart.title;
        button.dataset.label = label;
        var name = document.createElement('span');
        name.className = 'label';
        showText(name, label);
        name.title = visible(label);
        var track = document.createElement('span');
        track.className = 'track';
        var fill = document.createElement('span');
        fill.className = 'fill';
        track.appendChild(fill);
        var number = document.createElement('span');
        number.className = 'count';
        button.append(name, track, number);
        button.addEventListener('click', function () {
          chosen[k] = chosen[k] === b ? -1 : b;
          update();
        });
        item.appendChild(button);
        list.appendChild(item);
        return {button: button, fill: fill, number: number};
      }));
      figure.append(title, list);
      box.appendChild(figure);
    });
  }

  /* Each chart counts the rows that every other filter lets through, so that
     its own chosen bar still shows what the others hold. */
  function drawCharts(counts) {
    chartBars.forEach(function (bars, k) {
      var most = Math.max.apply(null, counts[k]) || 1;
      bars.forEach(function (bar, b) {
        bar.number.textContent = String(counts[k][b]);
        bar.fill.style.width = (100 * counts[k][b] / most) + '%';
        bar.button.setAttribute('aria-pressed', chosen[k] === b ? 'true' : 'false');
        bar.button.classList.toggle('none', counts[k][b] === 0);
      });
    });
  }

  function showTotals() {
    var memory = 0, disk = 0, old = 0;
    var memoryColumn = columnIndex('memory'), diskColumn = columnIndex('disk');
    shown.forEach(function (r) {
      if (memoryColumn >= 0 && !isNaN(figures[memoryColumn][r])) memory += figures[memoryColumn][r];
      if (diskColumn >= 0 && !isNaN(figures[diskColumn][r])) disk += figures[diskColumn][r];
      if (stale && stale[r]) old += 1;
    });
    document.getElementById('total-computers').textContent =
        shown.length === count ? String(count) : shown.length + ' of ' + count;
    document.getElementById('total-memory').textContent = String(memory);
    document.getElementById('total-disk').textContent = String(Math.round(disk * 1000) / 1000);
    var staleTotal = document.getElementById('total-stale');
    if (staleTotal) staleTotal.textContent = String(old);
  }

  function update() {
    var needle = freeBox.value.trim().toLowerCase();
    var tests = [];
    columnBoxes.forEach(function (box) {
      var text = box.value.trim();
      if (text !== '') tests.push(columnTest(columnIndex(box.dataset.filterColumn), text));
    });
    var counts = charts.map(function (chart) { return new Int32Array(chart.bars.length); });
    for (var r = 0; r < count; ++r) {
      var ok = needle === '' || rowText[r].indexOf(needle) !== -1;
      for (var t = 0; ok && t < tests.length; ++t) ok = tests[t](r);
      passes[r] = 0;
      if (!ok) continue;
      var misses = 0, missed = -1;
      for (var k = 0; k < charts.length; ++k) {
        if (chosen[k] !== -1 && charts[k].rows[r] !== chosen[k]) {
          misses += 1;
          missed = k;
        }
      }
      if (misses === 0) {
        passes[r] = 1;
        for (var k2 = 0; k2 < charts.length; ++k2) counts[k2][charts[k2].rows[r]] += 1;
      } else if (misses === 1) {
        counts[missed][charts[missed].rows[r]] += 1;
      }
    }
    shown = order.filter(function (r) { return passes[r]; });
    clearButton.hidden = needle === '' && tests.length === 0 && chosen.every(function (b) { return b === -1; });
    showTotals();
    drawCharts(counts);
    renderRows(true);
  }

  /* Fixed column widths from the longest text, so that the columns stay put
     as other rows scroll into sight. */
  var widths = columns.map(function (column, c) {
    var longest = Math.max.apply(null, column.name.split(' ').map(function (word) { return word.length + 3; }));
    for (var r = 0; r < count && longest < WIDEST; ++r) longest = Math.max(longest, cells[r][c].length);
    return Math.min(longest, WIDEST);
  });
  var colgroup = document.createElement('colgroup');
  var tableWidth = 0;
  widths.forEach(function (chars) {
    var col = document.createElement('col');
    var em = chars * 0.58 + 1.4;
    col.style.width = em + 'em';
    tableWidth += em;
    colgroup.appendChild(col);
  });
  table.insertBefore(colgroup, table.firstChild);
  table.style.width = tableWidth + 'em';

  function spacer() {
    var row = document.createElement('tr');
    row.className = 'spacer';
    var cell = document.createElement('td');
    cell.colSpan = columns.length;
    row.appendChild(cell);
    return row;
  }
  var topSpacer = spacer(), bottomSpacer = spacer();
  var rowHeight = 0, windowStart = -1, windowEnd = -1;

  function rowElement(r, position) {
    var row = document.createElement('tr');
    row.className = (position % 2 ? 'odd' : '') + (stale && stale[r] ? ' stale' : '');
    for (var c = 0; c < columns.length; ++c) {
      var cell = document.createElement('td');
      if (figures[c]) cell.className = 'number';
      var text = cells[r][c];
      showText(cell, text);
      if (text.length > widths[c]) cell.title = visible(text);
      row.appendChild(cell);
    }
    return row;
  }

  function renderRows(force) {
    var height = rowHeight || 28;
    var inView = Math.ceil(window.innerHeight / height);
    var first = Math.floor(-body.getBoundingClientRect().top / height) - OVERSCAN;
    /* Past the end (the rows shown became fewer), the last screenful. */
    first = Math.max(0, Math.min(first, shown.length - inView - OVERSCAN));
    var last = Math.min(shown.length, first + inView + 2 * OVERSCAN);
    if (!force && first === windowStart && last === windowEnd) return;
    windowStart = first;
    windowEnd = last;
    var rows = document.createDocumentFragment();
    if (first > 0) {
      topSpacer.firstChild.style.height = (first * height) + 'px';
      rows.appendChild(topSpacer);
    }
    for (var i = first; i < last; ++i) rows.appendChild(rowElement(shown[i], i));
    if (last < shown.length) {
      bottomSpacer.firstChild.style.height = ((shown.length - last) * height) + 'px';
      rows.appendChild(bottomSpacer);
    }
    if (shown.length === 0) {
      var nothing = spacer();
      nothing.className = 'nothing';
      nothing.firstChild.textContent = count === 0 ? 'No reports.' : 'No computer matches the filters.';
      rows.appendChild(nothing);
    }
    body.textContent = '';
    body.appendChild(rows);
    if (!rowHeight && last > first) {
      rowHeight = body.rows[first > 0 ? 1 : 0].getBoundingClientRect().height;
      if (rowHeight !== height) renderRows(true);
    }
  }

  /* Browsers send scroll events once a frame at most, and a window that
     did not move draws nothing. */
  function onScroll() { renderRows(false); }

  headers.forEach(function (th, c) {
    th.addEventListener('click', function () { sortBy(c); });
    th.addEventListener('keydown', function (event) {
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        sortBy(c);
      }
    });
  });
  freeBox.addEventListener('input', update);
  columnBoxes.forEach(function (box) { box.addEventListener('input', update); });
  clearButton.addEventListener('click', function () {
    freeBox.value = '';
    columnBoxes.forEach(function (box) { box.value = ''; });
    chosen = chosen.map(function () { return -1; });
    update();
  });
  window.addEventListener('scroll', onScroll, {passive: true});
  window.addEventListener('resize', onScroll);
  buildCharts();
  update();
})();
)JS";

}  // namespace inventory
