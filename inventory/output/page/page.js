/* The page's own script, let in by its hash. Each column comes as its
   distinct texts and, for each row, the number of its text, so that sorting,
   filtering and the charts work on a column's few texts and then on small
   numbers per row; only the rows in sight are in the document. */
(function () {
  'use strict';

  var data = JSON.parse(document.getElementById('@DataId@').textContent);
  /* What the script itself says to the reader, in the page's language. */
  var TEXTS = data['@WordsKey@'], historyData = data['@HistoryKey@'];
  var count = data['@RowsKey@'];
  var chartsData = data['@ChartsKey@'], staleData = data['@StaleKey@'] || null, totalsColumns = data['@TotalsKey@'];
  var columns = data['@ColumnsKey@'].map(function (column) {
    return {
      id: column['@IdKey@'],
      name: column['@NameKey@'],
      kind: column['@KindKey@'],
      texts: column['@TextsKey@'],
      cells: Int32Array.from(column['@CellsKey@'])
    };
  });
  data = null;
  var table = document.getElementById('@TableId@');
  var body = table.tBodies[0];
  var headers = Array.prototype.slice.call(table.tHead.rows[0].cells);
  var columnBoxes = Array.prototype.slice.call(table.tHead.querySelectorAll('input[@FilterColumnAttribute@]'));
  var freeBox = document.getElementById('@FilterId@');
  var clearButton = document.getElementById('@ClearId@');
  var collator = new Intl.Collator('ru', {numeric: true, sensitivity: 'base'});
  var OVERSCAN = 8, WIDEST = 40;

  function columnIndex(id) {
    for (var c = 0; c < columns.length; ++c) if (columns[c].id === id) return c;
    return -1;
  }
  function cellText(c, r) { return columns[c].texts[columns[c].cells[r]]; }

  /* Control characters would pass unseen or disturb the text: they are shown
     as \xHH (\uHHHH above U+00FF) in a marked span. */
  /* eslint-disable no-control-regex */
  var CONTROL = /[\u0000-\u001f\u007f-\u009f\u202a-\u202e\u2066-\u2069]/;
  var CONTROLS = /[\u0000-\u001f\u007f-\u009f\u202a-\u202e\u2066-\u2069]/g;
  /* eslint-enable no-control-regex */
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
      mark.className = '@ControlClass@';
      mark.textContent = escapeOf(ch);
      element.appendChild(mark);
      at = where + 1;
      return ch;
    });
    if (at < text.length) element.appendChild(document.createTextNode(text.slice(at)));
  }

  /* A number column's figure for each of its texts; NaN where empty. */
  var figures = columns.map(function (column) {
    if (column.kind !== '@NumberKind@') return null;
    return Float64Array.from(column.texts, function (text) { return text === '' ? NaN : Number(text); });
  });

  /* Each text's place in the column's order, ties sharing one; -1 where
     empty, so that rows without a figure stay at the bottom. Texts are
     collated once each, starting from the order given, which the writer
     makes near the collation's, so that the sort takes about one pass. */
  var ranks = [];
  function ranksOf(c) {
    if (ranks[c]) return ranks[c];
    var texts = columns[c].texts, values = figures[c];
    var byText = [];
    for (var t = 0; t < texts.length; ++t) if (texts[t] !== '') byText.push(t);
    var compare = values ? function (a, b) { return values[a] - values[b]; } :
                           function (a, b) { return collator.compare(texts[a], texts[b]); };
    byText.sort(compare);
    var rank = new Int32Array(texts.length).fill(-1), current = -1;
    for (var k = 0; k < byText.length; ++k) {
      if (k === 0 || compare(byText[k - 1], byText[k]) !== 0) current += 1;
      rank[byText[k]] = current;
    }
    ranks[c] = {of: rank, count: current + 1};
    return ranks[c];
  }

  /* Each text, lower case, for the filters; made on the first filter. */
  var lowered = [];
  function loweredOf(c) {
    if (!lowered[c]) lowered[c] = columns[c].texts.map(function (text) { return text.toLowerCase(); });
    return lowered[c];
  }

  /* For each text of column c, whether it holds the needle (lower case). */
  function textsHolding(c, needle) {
    var texts = loweredOf(c), holds = new Uint8Array(texts.length), any = false;
    for (var t = 0; t < texts.length; ++t) {
      if (texts[t].indexOf(needle) !== -1) {
        holds[t] = 1;
        any = true;
      }
    }
    return any ? holds : null;
  }

  /* A number column's filter may compare: ">=512", "<80", "=0"; anything
     else, in any column, is text that the cell must hold (any case). Gives
     which texts pass. */
  var COMPARISON = /^(<=|>=|<|>|=)\s*(-?\d+(?:[.,]\d*)?)$/;
  function columnTest(c, text) {
    var comparison = figures[c] && COMPARISON.exec(text);
    if (!comparison) return textsHolding(c, text.toLowerCase()) || new Uint8Array(columns[c].texts.length);
    var values = figures[c], limit = Number(comparison[2].replace(',', '.')), op = comparison[1];
    var passing = new Uint8Array(values.length);
    for (var t = 0; t < values.length; ++t) {
      var v = values[t];
      passing[t] = op === '<' ? v < limit : op === '<=' ? v <= limit : op === '>' ? v > limit :
                   op === '>=' ? v >= limit : v === limit;
    }
    return passing;
  }

  var placesOfTexts = new Int32Array(Math.max.apply(null, columns.map(function (column) {
    return column.texts.length;
  }).concat([0])));
  var order = new Int32Array(count);
  for (var r0 = 0; r0 < count; ++r0) order[r0] = r0;
  var sorted = {column: -1, descending: false};
  var passes = new Uint8Array(count).fill(1);
  var shown = order;

  /* The rows that pass, in the given order, into one buffer made once:
     a large table sorted and filtered often leaves no garbage behind. */
  var shownRows = new Int32Array(count);
  function shownOf(rows) {
    var kept = 0;
    for (var i = 0; i < rows.length; ++i) if (passes[rows[i]]) shownRows[kept++] = rows[i];
    return shownRows.subarray(0, kept);
  }

  /* By the rank of each row's text, counted into place: rows of one rank in
     their table order, rows without a figure last either way. */
  function sortBy(c) {
    var descending = sorted.column === c && !sorted.descending;
    var rank = ranksOf(c), cells = columns[c].cells, places = rank.count;
    var starts = new Int32Array(places + 2);
    var placeOf = placesOfTexts.subarray(0, rank.of.length);
    for (var t = 0; t < placeOf.length; ++t) {
      var k = rank.of[t];
      placeOf[t] = k < 0 ? places : descending ? places - 1 - k : k;
    }
    for (var r = 0; r < count; ++r) starts[placeOf[cells[r]] + 1] += 1;
    for (var p = 1; p < starts.length; ++p) starts[p] += starts[p - 1];
    for (var r2 = 0; r2 < count; ++r2) order[starts[placeOf[cells[r2]]]++] = r2;
    headers.forEach(function (th) { th.removeAttribute('aria-sort'); });
    headers[c].setAttribute('aria-sort', descending ? 'descending' : 'ascending');
    sorted = {column: c, descending: descending};
    shown = shownOf(order);
    renderRows();
  }

  /* Each chart's bar for every row, from the bar of each text of its column. */
  var charts = chartsData.map(function (chart) {
    var column = columns[chart['@ColumnKey@']], barOf = chart['@BarOfTextKey@'];
    var rows = new Uint8Array(count);
    for (var r = 0; r < count; ++r) rows[r] = barOf[column.cells[r]];
    return {title: chart['@TitleKey@'], bars: chart['@BarsKey@'], rows: rows};
  });
  chartsData = null;
  var chosen = charts.map(function () { return -1; });

  var staleRows = null;
  if (staleData) {
    var staleColumn = columns[staleData['@ColumnKey@']], marks = staleData['@MarksKey@'];
    staleRows = new Uint8Array(count);
    for (var r1 = 0; r1 < count; ++r1) staleRows[r1] = marks[staleColumn.cells[r1]];
    staleData = null;
  }

  var chartBars = [];
  function buildCharts() {
    var box = document.getElementById('@ChartsId@');
    charts.forEach(function (chart, k) {
      var figure = document.createElement('div');
      figure.className = '@ChartClass@';
      var longest = Math.max.apply(null, chart.bars.map(function (label) { return label.length; }));
      figure.style.setProperty('--label-width', Math.min(longest * 0.55 + 0.6, 16) + 'em');
      var title = document.createElement('h2');
      title.textContent = chart.title;
      var list = document.createElement('ol');
      chartBars.push(chart.bars.map(function (label, b) {
        var item = document.createElement('li');
        var button = document.createElement('button');
        button.type = 'button';
        button.className = '@BarClass@';
        button.setAttribute('@ChartAttribute@', chart.title);
        button.setAttribute('@LabelAttribute@', label);
        var name = document.createElement('span');
        name.className = '@LabelClass@';
        showText(name, label);
        name.title = visible(label);
        var track = document.createElement('span');
        track.className = '@TrackClass@';
        var fill = document.createElement('span');
        fill.className = '@FillClass@';
        track.appendChild(fill);
        var number = document.createElement('span');
        number.className = '@CountClass@';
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
        bar.button.classList.toggle('@NoneClass@', counts[k][b] === 0);
      });
    });
  }

  function columnSum(c) {
    if (c < 0) return 0;
    var values = figures[c], cells = columns[c].cells, sum = 0;
    for (var i = 0; i < shown.length; ++i) {
      var v = values[cells[shown[i]]];
      if (v === v) sum += v;
    }
    return sum;
  }
  /* Thousands apart as the page's language writes them: 236,364 or 236 364. */
  function grouped(number) {
    var text = String(number), point = text.indexOf('.');
    var whole = point < 0 ? text : text.slice(0, point), rest = point < 0 ? '' : text.slice(point);
    return whole.replace(/\B(?=(\d{3})+$)/g, TEXTS.digitGroups) + rest;
  }
  function showTotals() {
    var old = 0;
    if (staleRows) for (var i = 0; i < shown.length; ++i) old += staleRows[shown[i]];
    document.getElementById('@TotalComputersId@').textContent =
        shown.length === count ? grouped(count) : grouped(shown.length) + TEXTS.shownOf + grouped(count);
    document.getElementById('@TotalMemoryId@').textContent = grouped(columnSum(totalsColumns['@MemoryKey@']));
    document.getElementById('@TotalDiskId@').textContent =
        grouped(Math.round(columnSum(totalsColumns['@DiskKey@']) * 1000) / 1000);
    var staleTotal = document.getElementById('@TotalStaleId@');
    if (staleTotal) staleTotal.textContent = grouped(old);
  }

  function update() {
    var needle = freeBox.value.trim().toLowerCase();
    /* Per column, which of its texts pass; rows then look theirs up. */
    var anyColumn = [];
    if (needle !== '') {
      columns.forEach(function (column, c) {
        var holds = textsHolding(c, needle);
        if (holds) anyColumn.push({cells: column.cells, passing: holds});
      });
    }
    var tests = [];
    columnBoxes.forEach(function (box) {
      var text = box.value.trim();
      if (text === '') return;
      var c = columnIndex(box.getAttribute('@FilterColumnAttribute@'));
      tests.push({cells: columns[c].cells, passing: columnTest(c, text)});
    });
    var counts = charts.map(function (chart) { return new Int32Array(chart.bars.length); });
    for (var r = 0; r < count; ++r) {
      var ok = needle === '';
      for (var a = 0; !ok && a < anyColumn.length; ++a) ok = anyColumn[a].passing[anyColumn[a].cells[r]] === 1;
      for (var t = 0; ok && t < tests.length; ++t) ok = tests[t].passing[tests[t].cells[r]] === 1;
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
    shown = shownOf(order);
    clearButton.hidden = needle === '' && tests.length === 0 && chosen.every(function (b) { return b === -1; });
    showTotals();
    drawCharts(counts);
    renderRows();
  }

  /* Fixed column widths, in characters, from the longest of count texts
     (the t-th lengthAt(t) long), so that the columns stay put as other rows
     scroll into sight. */
  function widthOf(name, count, lengthAt, widest) {
    var longest = Math.max.apply(null, name.split(' ').map(function (word) { return word.length + 3; }));
    for (var t = 0; t < count && longest < widest; ++t) longest = Math.max(longest, lengthAt(t));
    return Math.min(longest, widest);
  }
  /* The columns' widths, each of its chars at letter em (an average
     letter's width where not given) besides the cell's padding. */
  function setWidths(of, widths, letter) {
    var colgroup = document.createElement('colgroup');
    var tableWidth = 0;
    widths.forEach(function (chars, c) {
      var col = document.createElement('col');
      var em = chars * ((letter && letter[c]) || 0.58) + 1.4;
      col.style.width = em + 'em';
      tableWidth += em;
      colgroup.appendChild(col);
    });
    var old = of.querySelector('colgroup');
    if (old) of.removeChild(old);
    of.insertBefore(colgroup, of.firstChild);
    of.style.width = tableWidth + 'em';
  }
  var widths = columns.map(function (column) {
    return widthOf(column.name, column.texts.length, function (t) { return column.texts[t].length; }, WIDEST);
  });
  setWidths(table, widths);

  /* A cell of one line; the whole text in its title where it may not fit. */
  function cellOf(text, chars) {
    var cell = document.createElement('td');
    showText(cell, text);
    if (text.length > chars) cell.title = visible(text);
    return cell;
  }

  function spacer(columnCount, className) {
    var row = document.createElement('tr');
    row.className = className;
    var cell = document.createElement('td');
    cell.colSpan = columnCount;
    row.appendChild(cell);
    return row;
  }

  /* A table body that holds only the rows in sight and a few around them,
     with spacers for the others: in sight of the window, or of box where
     the body scrolls in a box of its own. Rows are one line each, so one
     height, measured once drawn, serves for all. rowAt(i) makes row i;
     emptyText(), if given, says why there is none. */
  function virtualRows(body, columnCount, box, rowAt, emptyText) {
    var topSpacer = spacer(columnCount, '@SpacerClass@'), bottomSpacer = spacer(columnCount, '@SpacerClass@');
    var total = 0, rowHeight = 0, windowStart = -1, windowEnd = -1;
    function draw(force) {
      var height = rowHeight || 28;
      var viewTop = box ? box.getBoundingClientRect().top : 0;
      /* A box is never taller than the window, which its rows fill before
         it reaches its own height. */
      var inView = Math.ceil(window.innerHeight / height);
      var first = Math.floor((viewTop - body.getBoundingClientRect().top) / height) - OVERSCAN;
      /* Past the end (the rows shown became fewer), the last screenful. */
      first = Math.max(0, Math.min(first, total - inView - OVERSCAN));
      var last = Math.min(total, first + inView + 2 * OVERSCAN);
      if (!force && first === windowStart && last === windowEnd) return;
      windowStart = first;
      windowEnd = last;
      var rows = document.createDocumentFragment();
      if (first > 0) {
        topSpacer.firstChild.style.height = (first * height) + 'px';
        rows.appendChild(topSpacer);
      }
      for (var i = first; i < last; ++i) rows.appendChild(rowAt(i));
      if (last < total) {
        bottomSpacer.firstChild.style.height = ((total - last) * height) + 'px';
        rows.appendChild(bottomSpacer);
      }
      if (total === 0 && emptyText) {
        var nothing = spacer(columnCount, '@NothingClass@');
        nothing.firstChild.textContent = emptyText();
        rows.appendChild(nothing);
      }
      body.textContent = '';
      body.appendChild(rows);
      if (!rowHeight && last > first) {
        var measured = body.rows[first > 0 ? 1 : 0].getBoundingClientRect().height;
        if (measured > 0) {
          rowHeight = measured;
          if (rowHeight !== height) draw(true);
        }
      }
    }
    return {
      show: function (count) {
        total = count;
        draw(true);
      },
      scrolled: function () { draw(false); }
    };
  }

  function rowElement(r, position) {
    var row = document.createElement('tr');
    row.className = (position % 2 ? '@OddClass@' : '') + (staleRows && staleRows[r] ? ' @StaleClass@' : '');
    for (var c = 0; c < columns.length; ++c) {
      var cell = cellOf(cellText(c, r), widths[c]);
      if (figures[c]) cell.className = '@NumberClass@';
      if (c === computerColumn) {
        cell.className = '@ComputerClass@';
        cell.tabIndex = 0;
        cell.historyRow = r;
      }
      row.appendChild(cell);
    }
    return row;
  }

  var tableRows = virtualRows(body, columns.length, null, function (i) { return rowElement(shown[i], i); },
                              function () { return count === 0 ? TEXTS.noReports : TEXTS.noMatch; });
  function renderRows() { tableRows.show(shown.length); }

  /* Browsers send scroll events once a frame at most, and a window that
     did not move draws nothing. */
  function onScroll() { tableRows.scrolled(); }

  /* The text columns' orders are made while the reader looks, one column a
     turn, so that a first click finds them ready. */
  function prepareOrders(c) {
    while (c < columns.length && (figures[c] || ranks[c])) ++c;
    if (c === columns.length) return;
    ranksOf(c);
    setTimeout(function () { prepareOrders(c + 1); }, 0);
  }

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
  /* Each computer's history and the fleet's changes: every distinct report of
     a computer that has more than one, and every change between them, newest
     first, as the changes file lists them. A computer's reports come one
     after another; each report's changes are listed at changeStarts[n] to
     changeStarts[n + 1] of changesByReport, in the order given. */
  var reports = historyData['@ReportsKey@'], changes = historyData['@ChangesKey@'];
  var historyTexts = historyData['@TextsKey@'];
  historyData = null;
  var firstReportOf = new Map();
  reports.forEach(function (report, n) {
    if (n === 0 || reports[n - 1][0] !== report[0]) firstReportOf.set(report[0], n);
  });
  var changeStarts = new Int32Array(reports.length + 1), changesByReport = new Int32Array(changes.length);
  changes.forEach(function (change) { changeStarts[change[0] + 1] += 1; });
  for (var at = 1; at < changeStarts.length; ++at) changeStarts[at] += changeStarts[at - 1];
  var placed = changeStarts.slice(0, reports.length);
  changes.forEach(function (change, n) { changesByReport[placed[change[0]]++] = n; });
  placed = null;
  var computerColumn = columnIndex('computer'), dateColumn = columnIndex('date'), fileColumn = columnIndex('file');
  function said(text, value) { return text.split('{1}').join(value); }
  function valueText(t) { return historyTexts[t] === '' ? TEXTS.none : historyTexts[t]; }
  function changeText(n) {
    var change = changes[n];
    return TEXTS.fields[change[1]] + ' ' + valueText(change[2]) + ' \u2192 ' + valueText(change[3]);
  }
  /* The length of changeText(n), for the widths, without making it. */
  function changeLength(n) {
    var change = changes[n];
    return TEXTS.fields[change[1]].length + valueText(change[2]).length + valueText(change[3]).length + 4;
  }

  /* The panel holds the lines in sight of its own scrolling box, so that a
     computer of many reports opens and closes as fast as one of a few. */
  var WIDEST_CHANGE = 80;
  /* What changed is mostly figures and arrows, wider than letters. */
  var CHANGE_LETTERS = [0, 0, 0.66];
  var panel = document.getElementById('@HistoryId@');
  var panelTitle = document.getElementById('@HistoryTitleId@');
  var panelLinesBox = document.getElementById('@HistoryLinesId@');
  var panelTable = panelLinesBox.querySelector('table');
  var panelHeaders = Array.prototype.map.call(panelTable.tHead.rows[0].cells, function (th) { return th.textContent; });
  var openedFor = -1, openedFirst = -1, panelWidths = [];
  /* Line k of the open history: its date (c 0), file (1) and what changed
     (2); of a computer of one report, that report from the table. */
  function lineText(k, c) {
    if (openedFirst < 0) {
      return c === 0 ? cellText(dateColumn, openedFor) : c === 1 ? cellText(fileColumn, openedFor) : TEXTS.firstReport;
    }
    var n = openedFirst + k, report = reports[n];
    if (c === 0) return historyTexts[report[1]];
    if (c === 1) return historyTexts[report[2]] + historyTexts[report[3]];
    if (k === 0) return TEXTS.firstReport;
    var made = [];
    for (var m = changeStarts[n]; m < changeStarts[n + 1]; ++m) made.push(changeText(changesByReport[m]));
    return made.length === 0 ? TEXTS.noChange : made.join('; ');
  }
  function lineLength(k, c) {
    var n = openedFirst + k;
    if (c < 2 || openedFirst < 0 || k === 0 || changeStarts[n] === changeStarts[n + 1]) return lineText(k, c).length;
    var length = -2;
    for (var m = changeStarts[n]; m < changeStarts[n + 1]; ++m) length += changeLength(changesByReport[m]) + 2;
    return length;
  }
  function decreasedAt(n) {
    for (var m = changeStarts[n]; m < changeStarts[n + 1]; ++m) if (changes[changesByReport[m]][4] === 1) return true;
    return false;
  }
  function panelLine(k) {
    var line = document.createElement('tr');
    if (openedFirst >= 0 && decreasedAt(openedFirst + k)) line.className = '@DecreaseClass@';
    for (var c = 0; c < 3; ++c) line.appendChild(cellOf(lineText(k, c), panelWidths[c]));
    return line;
  }
  var panelLines = virtualRows(panelTable.tBodies[0], 3, panelLinesBox, panelLine, null);
  function openHistory(r) {
    showText(panelTitle, said(TEXTS.historyOf, cellText(computerColumn, r)));
    openedFor = r;
    openedFirst = firstReportOf.has(r) ? firstReportOf.get(r) : -1;
    var lines = 1;
    if (openedFirst >= 0) {
      while (openedFirst + lines < reports.length && reports[openedFirst + lines][0] === r) ++lines;
    }
    panelWidths = panelHeaders.map(function (name, c) {
      return widthOf(name, lines, function (k) { return lineLength(k, c); }, c === 2 ? WIDEST_CHANGE : WIDEST);
    });
    setWidths(panelTable, panelWidths, CHANGE_LETTERS);
    panel.showModal();
    panelLinesBox.scrollTop = 0;
    panelLines.show(lines);
  }
  /* Focus goes back to the computer, whose row may have been drawn anew
     while the panel was open. */
  function backToComputer() {
    var cells = body.querySelectorAll('td.@ComputerClass@');
    for (var i = 0; i < cells.length; ++i) if (cells[i].historyRow === openedFor) cells[i].focus();
    openedFor = -1;
  }
  function closeHistory() {
    if (panel.open) panel.close();
    backToComputer();
  }
  /* Esc cancels a modal dialog by itself; said here too for a browser that
     would not, and the close event covers that cancel. */
  panel.addEventListener('keydown', function (event) {
    if (event.key === 'Escape') {
      event.preventDefault();
      closeHistory();
    }
  });
  panel.addEventListener('close', function () { if (openedFor !== -1) backToComputer(); });
  document.getElementById('@HistoryCloseId@').addEventListener('click', closeHistory);
  panelLinesBox.addEventListener('scroll', function () { panelLines.scrolled(); }, {passive: true});
  function computerCell(event) {
    var cell = event.target.closest ? event.target.closest('td.@ComputerClass@') : null;
    return cell && body.contains(cell) ? cell : null;
  }
  body.addEventListener('click', function (event) {
    var cell = computerCell(event);
    if (cell) openHistory(cell.historyRow);
  });
  body.addEventListener('keydown', function (event) {
    var cell = computerCell(event);
    if (cell && event.key === 'Enter') {
      event.preventDefault();
      openHistory(cell.historyRow);
    }
  });

  /* The changes view: the rows of the changes file, filtered by their text
     and to decreases, those in sight of its box drawn. A change's cells are
     texts of the history, a field's name and yes or no, so that the filter
     tests each distinct text once and then each change's few numbers. */
  var changesView = document.getElementById('@ChangesId@');
  var changesFilter = document.getElementById('@ChangesFilterId@');
  var decreasesOnly = document.getElementById('@ChangesDecreasesId@');
  var changesTotal = document.getElementById('@ChangesTotalId@');
  var changesLinesBox = document.getElementById('@ChangesLinesId@');
  var changesTable = document.getElementById('@ChangesTableId@');
  /* A change's cells, in the order of the view's columns. */
  var CHANGE_CELLS = [
    function (change) { return historyTexts[reports[change[0]][4]]; },
    function (change) { return historyTexts[reports[change[0]][1]]; },
    function (change) { return TEXTS.fields[change[1]]; },
    function (change) { return historyTexts[change[2]]; },
    function (change) { return historyTexts[change[3]]; },
    function (change) { return change[4] === 1 ? TEXTS.yes : TEXTS.no; }
  ];
  var changeWidths = Array.prototype.map.call(changesTable.tHead.rows[0].cells, function (th, c) {
    return widthOf(th.textContent, changes.length, function (n) { return CHANGE_CELLS[c](changes[n]).length; }, WIDEST);
  });
  setWidths(changesTable, changeWidths);
  var passingBuffer = new Int32Array(changes.length), passing = passingBuffer.subarray(0, 0);
  var changeLines = virtualRows(changesTable.tBodies[0], 6, changesLinesBox, function (i) {
    var line = document.createElement('tr');
    if (changes[passing[i]][4] === 1) line.className = '@DecreaseClass@';
    CHANGE_CELLS.forEach(function (cell, c) { line.appendChild(cellOf(cell(changes[passing[i]]), changeWidths[c])); });
    return line;
  }, null);
  /* The history's texts, lower case, for the filter; made on its first use. */
  var loweredHistory = null;
  function lower(text) { return text.toLowerCase(); }
  var loweredFields = TEXTS.fields.map(lower), loweredAnswers = [TEXTS.no, TEXTS.yes].map(lower);
  /* For each text, whether it holds the needle. */
  function holding(lowered, needle) {
    var holds = new Uint8Array(lowered.length);
    for (var t = 0; t < lowered.length; ++t) if (lowered[t].indexOf(needle) !== -1) holds[t] = 1;
    return holds;
  }
  /* What the decreases come to, each computer once: memory, disks, clock. */
  var LOSSES = [['lostMemory', 'lostMemoryOne'], ['lostDisk', 'lostDiskOne'], ['slowerClock', 'slowerClockOne']];
  function lossesOf(kept) {
    var computers = LOSSES.map(function () { return new Set(); });
    kept.forEach(function (n) {
      var change = changes[n];
      if (change[4] !== 1) return;
      /* Only memory (0), disks (1) and the clock (2) go down. */
      computers[change[1]].add(reports[change[0]][0]);
    });
    return computers.map(function (set, k) {
      if (k > 0 && set.size === 0) return '';
      return set.size === 1 ? TEXTS[LOSSES[k][1]] : said(TEXTS[LOSSES[k][0]], grouped(set.size));
    }).filter(function (text) { return text !== ''; }).join(', ');
  }
  function updateChanges() {
    var needle = changesFilter.value.trim().toLowerCase();
    var texts = null, fields = null, answers = null;
    if (needle !== '') {
      if (!loweredHistory) loweredHistory = historyTexts.map(lower);
      texts = holding(loweredHistory, needle);
      fields = holding(loweredFields, needle);
      answers = holding(loweredAnswers, needle);
    }
    var kept = 0;
    for (var n = 0; n < changes.length; ++n) {
      var change = changes[n];
      if (decreasesOnly.checked && change[4] !== 1) continue;
      if (texts) {
        var report = reports[change[0]];
        if (!(texts[report[4]] || texts[report[1]] || fields[change[1]] || texts[change[2]] || texts[change[3]] ||
              answers[change[4]])) continue;
      }
      passingBuffer[kept++] = n;
    }
    passing = passingBuffer.subarray(0, kept);
    changesTotal.textContent = changes.length === 0 ? TEXTS.noChanges :
        (passing.length === changes.length ? grouped(changes.length) :
         grouped(passing.length) + TEXTS.shownOf + grouped(changes.length)) +
        ' \u00b7 ' + lossesOf(passing);
    changeLines.show(passing.length);
  }
  changesFilter.addEventListener('input', updateChanges);
  decreasesOnly.addEventListener('change', updateChanges);
  /* Drawn while closed too, measured once open. */
  changesView.addEventListener('toggle', function () { if (changesView.open) changeLines.show(passing.length); });
  changesLinesBox.addEventListener('scroll', function () { changeLines.scrolled(); }, {passive: true});
  window.addEventListener('scroll', onScroll, {passive: true});
  window.addEventListener('resize', function () {
    tableRows.scrolled();
    panelLines.scrolled();
    changeLines.scrolled();
  });
  buildCharts();
  update();
  updateChanges();
  setTimeout(function () { prepareOrders(0); }, 0);
})();
