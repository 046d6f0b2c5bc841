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
    renderRows(true);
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
    renderRows(true);
  }

  /* Fixed column widths from the longest text, so that the columns stay put
     as other rows scroll into sight. */
  var widths = columns.map(function (column) {
    var longest = Math.max.apply(null, column.name.split(' ').map(function (word) { return word.length + 3; }));
    for (var t = 0; t < column.texts.length && longest < WIDEST; ++t) {
      longest = Math.max(longest, column.texts[t].length);
    }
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
    row.className = '@SpacerClass@';
    var cell = document.createElement('td');
    cell.colSpan = columns.length;
    row.appendChild(cell);
    return row;
  }
  var topSpacer = spacer(), bottomSpacer = spacer();
  var rowHeight = 0, windowStart = -1, windowEnd = -1;

  function rowElement(r, position) {
    var row = document.createElement('tr');
    row.className = (position % 2 ? '@OddClass@' : '') + (staleRows && staleRows[r] ? ' @StaleClass@' : '');
    for (var c = 0; c < columns.length; ++c) {
      var cell = document.createElement('td');
      if (figures[c]) cell.className = '@NumberClass@';
      var text = cellText(c, r);
      showText(cell, text);
      if (text.length > widths[c]) cell.title = visible(text);
      if (c === computerColumn) {
        cell.className = '@ComputerClass@';
        cell.tabIndex = 0;
        cell.historyRow = r;
      }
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
      nothing.className = '@NothingClass@';
      nothing.firstChild.textContent = count === 0 ? TEXTS.noReports : TEXTS.noMatch;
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
     first, as the changes file lists them. */
  var reports = historyData['@ReportsKey@'], changes = historyData['@ChangesKey@'];
  var historyTexts = historyData['@TextsKey@'];
  historyData = null;
  var reportsOfRow = new Map(), changesOfReport = new Map();
  reports.forEach(function (report, n) {
    if (!reportsOfRow.has(report[0])) reportsOfRow.set(report[0], []);
    reportsOfRow.get(report[0]).push(n);
  });
  changes.forEach(function (change, n) {
    if (!changesOfReport.has(change[0])) changesOfReport.set(change[0], []);
    changesOfReport.get(change[0]).push(n);
  });
  var computerColumn = columnIndex('computer'), dateColumn = columnIndex('date'), fileColumn = columnIndex('file');
  function said(text, value) { return text.split('{1}').join(value); }
  function valueText(t) { return historyTexts[t] === '' ? TEXTS.none : historyTexts[t]; }
  function changeText(n) {
    var change = changes[n];
    return TEXTS.fields[change[1]] + ' ' + valueText(change[2]) + ' \u2192 ' + valueText(change[3]);
  }

  var panel = document.getElementById('@HistoryId@');
  var panelTitle = document.getElementById('@HistoryTitleId@');
  var panelLines = panel.querySelector('tbody');
  var openedFor = -1;
  function panelLine(date, file, what, decrease) {
    var line = document.createElement('tr');
    if (decrease) line.className = '@DecreaseClass@';
    [date, file, what].forEach(function (text) {
      var cell = document.createElement('td');
      showText(cell, text);
      line.appendChild(cell);
    });
    panelLines.appendChild(line);
  }
  function openHistory(r) {
    showText(panelTitle, said(TEXTS.historyOf, cellText(computerColumn, r)));
    panelLines.textContent = '';
    var own = reportsOfRow.get(r);
    if (!own) {
      panelLine(cellText(dateColumn, r), cellText(fileColumn, r), TEXTS.firstReport, false);
    } else {
      own.forEach(function (n, k) {
        var made = changesOfReport.get(n) || [];
        var what = k === 0 ? TEXTS.firstReport : made.length === 0 ? TEXTS.noChange : made.map(changeText).join('; ');
        var decrease = made.some(function (c) { return changes[c][4] === 1; });
        panelLine(historyTexts[reports[n][1]], historyTexts[reports[n][2]] + historyTexts[reports[n][3]], what,
                  decrease);
      });
    }
    openedFor = r;
    panel.showModal();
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
     and to decreases; the first MOST_CHANGES of them drawn. */
  var MOST_CHANGES = 1000;
  var changesBox = document.getElementById('@ChangesFilterId@');
  var decreasesOnly = document.getElementById('@ChangesDecreasesId@');
  var changesTotal = document.getElementById('@ChangesTotalId@');
  var changeLines = document.getElementById('@ChangesTableId@').tBodies[0];
  var changeCells = changes.map(function (change) {
    var report = reports[change[0]];
    return [historyTexts[report[4]], historyTexts[report[1]], TEXTS.fields[change[1]],
            historyTexts[change[2]], historyTexts[change[3]], change[4] === 1 ? TEXTS.yes : TEXTS.no];
  });
  var changeLowered = changeCells.map(function (cells) { return cells.join('\n').toLowerCase(); });
  /* What the decreases come to, each computer once: memory, disks, clock. */
  var LOSSES = [['lostMemory', 'lostMemoryOne'], ['lostDisk', 'lostDiskOne'], ['slowerClock', 'slowerClockOne']];
  function lossesOf(passing) {
    var computers = LOSSES.map(function () { return new Set(); });
    passing.forEach(function (n) {
      var change = changes[n];
      if (change[4] !== 1) return;
      /* Only memory (0), disks (1) and the clock (2) go down. */
      computers[change[1]].add(reports[change[0]][0]);
    });
    return computers.map(function (set, k) {
      if (k > 0 && set.size === 0) return '';
      return set.size === 1 ? TEXTS[LOSSES[k][1]] : said(TEXTS[LOSSES[k][0]], String(set.size));
    }).filter(function (text) { return text !== ''; }).join(', ');
  }
  function updateChanges() {
    var needle = changesBox.value.trim().toLowerCase();
    var passing = [];
    for (var n = 0; n < changes.length; ++n) {
      if (decreasesOnly.checked && changes[n][4] !== 1) continue;
      if (needle !== '' && changeLowered[n].indexOf(needle) === -1) continue;
      passing.push(n);
    }
    changesTotal.textContent = changes.length === 0 ? TEXTS.noChanges :
        (passing.length === changes.length ? String(changes.length) : passing.length + TEXTS.shownOf + changes.length) +
        ' \u00b7 ' + lossesOf(passing);
    var lines = document.createDocumentFragment();
    passing.slice(0, MOST_CHANGES).forEach(function (n) {
      var line = document.createElement('tr');
      if (changes[n][4] === 1) line.className = '@DecreaseClass@';
      changeCells[n].forEach(function (text) {
        var cell = document.createElement('td');
        showText(cell, text);
        line.appendChild(cell);
      });
      lines.appendChild(line);
    });
    if (passing.length > MOST_CHANGES) {
      var more = document.createElement('tr');
      more.className = '@NothingClass@';
      var note = document.createElement('td');
      note.colSpan = 6;
      note.textContent = said(TEXTS.moreChanges, String(passing.length - MOST_CHANGES));
      more.appendChild(note);
      lines.appendChild(more);
    }
    changeLines.textContent = '';
    changeLines.appendChild(lines);
  }
  changesBox.addEventListener('input', updateChanges);
  decreasesOnly.addEventListener('change', updateChanges);
  window.addEventListener('scroll', onScroll, {passive: true});
  window.addEventListener('resize', onScroll);
  buildCharts();
  update();
  updateChanges();
  setTimeout(function () { prepareOrders(0); }, 0);
})();
