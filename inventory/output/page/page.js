/* The page's own script, let in by its hash. It comes before the bulk of the
   data: it draws the first rows from a small block of their own at once, and
   the rest once the document is read. Each column then comes as its distinct
   texts and, for each row, the number of its text, so that sorting,
   filtering and the charts work on a column's few texts and then on small
   numbers per row. Up to ALL_DRAWN rows are all in the document, for the
   browser's find, select-all and printing; above that, only those in
   sight. */
(function () {
  'use strict';

  var first = JSON.parse(document.getElementById('@FirstId@').textContent);
  /* What the script itself says to the reader, in the page's language. */
  var TEXTS = first['@WordsKey@'];
  var count = first['@RowsKey@'];
  var firstRows = first['@FirstRowsKey@'], firstLosses = first['@LostKey@'];
  var asOf = first['@AsOfKey@'], period = first['@PeriodKey@'];
  /* The fields that count as changes, each at its place among a report's
     changes (a change's field is that place): its column, and whether a loss
     of it is marked. */
  var changeFields = first['@ChangeFieldsKey@'];
  var columns = first['@ColumnsKey@'].map(function (column) {
    return {
      id: column['@IdKey@'],
      name: column['@NameKey@'],
      csv: column['@CsvKey@'],
      kind: column['@KindKey@'],
      texts: null,
      cells: null
    };
  });
  first = null;
  var language = document.documentElement.lang === 'ru' ? 'ru' : 'en';
  var ALL_DRAWN = 10000, PRINTED = 10000, OVERSCAN = 8, WIDEST = 40;
  /* What an administrator reads first, fitting a 1366-pixel screen. */
  var FIRST_COLUMNS = ['computer', 'date', 'os', 'memory', 'disk', 'changed', 'age', 'stale'];
  var NARROWER = {os: 30, processor: 30, changed: 30, file: 30};
  var CHOSEN_KEY = 'velmora-inventory-columns';
  var allDrawn = count <= ALL_DRAWN, ready = false, printing = false;

  var table = document.getElementById('@TableId@');
  var body = table.tBodies[0];
  var headers = Array.prototype.slice.call(table.tHead.rows[0].cells);
  var filterCells = Array.prototype.slice.call(table.tHead.rows[1].cells);
  var columnBoxes = Array.prototype.slice.call(table.tHead.querySelectorAll('input[@FilterColumnAttribute@]'));
  var freeBox = document.getElementById('@FilterId@');
  var clearButton = document.getElementById('@ClearId@');
  var lostSince = document.getElementById('@LostSinceId@');
  var lostOnly = document.getElementById('@LostOnlyId@');
  var choiceBoxes = Array.prototype.slice.call(document.querySelectorAll('input[@ChoiceAttribute@]'));
  var collator = new Intl.Collator('ru', {numeric: true, sensitivity: 'base'});

  function columnIndex(id) {
    for (var c = 0; c < columns.length; ++c) if (columns[c].id === id) return c;
    return -1;
  }
  var computerColumn = columnIndex('computer'), dateColumn = columnIndex('date'), fileColumn = columnIndex('file');
  var staleColumn = columnIndex('stale'), changedColumn = columnIndex('changed');
  var FIELD_COLUMNS = changeFields.map(function (field) { return columnIndex(field['@IdKey@']); });
  var CHECKED = changeFields.map(function (field) { return field['@CheckedKey@']; });
  var memoryColumn = columnIndex('memory'), diskColumn = columnIndex('disk'), clockColumn = columnIndex('clock');
  var ratingColumn = columnIndex('rating');
  function cellText(c, r) { return ready ? columns[c].texts[columns[c].cells[r]] : firstRows[r][c]; }
  function said(text, value, other) { return text.split('{1}').join(value).split('{2}').join(other); }

  /* Figures in the page's language: grouped by thousands, a decimal comma
     in Russian. */
  var formats = [];
  function figure(value, decimals) {
    if (!formats[decimals]) formats[decimals] = new Intl.NumberFormat(language, {maximumFractionDigits: decimals});
    return formats[decimals].format(value);
  }
  /* Memory as the charts show it: MB below a gigabyte (of 1024 MB), else
     GB or TB; disks in GB or TB (of 1000 GB), as the reports count them. */
  function memoryText(mb) {
    if (mb < 1024) return figure(mb, 0) + ' ' + TEXTS.mb;
    var gb = mb / 1024;
    if (gb < 1024) return figure(gb, gb < 10 ? 1 : 0) + ' ' + TEXTS.gb;
    return figure(gb / 1024, gb < 10240 ? 1 : 0) + ' ' + TEXTS.tb;
  }
  function diskText(gb) {
    if (gb < 1000) return figure(gb, gb < 1 ? 2 : gb < 10 ? 1 : 0) + ' ' + TEXTS.gb;
    return figure(gb / 1000, gb < 10000 ? 1 : 0) + ' ' + TEXTS.tb;
  }
  /* A column's text as its cell shows it. */
  var SHOWN = {
    memory: function (text) { return memoryText(Number(text)); },
    disk: function (text) { return diskText(Number(text)); },
    clock: function (text) { return figure(Number(text), 0) + ' ' + TEXTS.mhz; },
    age: function (text) { return figure(Number(text), 0) + ' ' + TEXTS.days; },
    reports: function (text) { return figure(Number(text), 0); }
  };
  var shownTexts = [];
  function shownText(c, r) {
    var text = cellText(c, r), shown = SHOWN[columns[c].id];
    if (!shown || text === '') return text;
    if (!ready) return shown(text);
    var cache = shownTexts[c] || (shownTexts[c] = []), t = columns[c].cells[r];
    if (cache[t] === undefined) cache[t] = shown(text);
    return cache[t];
  }
  /* The report's own figure, for the title of a cell that shows another unit. */
  var REPORTED_UNIT = {memory: 'mb', disk: 'gb'};
  function reportedText(c, text) {
    var raw = columns[c].id === 'disk' ? decimalText(text) : figure(Number(text), 0);
    return said(TEXTS.reportedAs, raw + ' ' + TEXTS[REPORTED_UNIT[columns[c].id]]);
  }
  function decimalText(text) { return language === 'ru' ? text.replace('.', ',') : text; }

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

  /* Which columns are shown, as the reader last chose them in this browser. */
  var chosen = (function () {
    var ids = null;
    try {
      ids = JSON.parse(window.localStorage.getItem(CHOSEN_KEY));
    } catch (e) {
      ids = null;
    }
    if (!Array.isArray(ids)) ids = FIRST_COLUMNS.filter(function (id) { return id !== 'stale' || period !== null; });
    return columns.map(function (column) { return ids.indexOf(column.id) !== -1; });
  })();
  var shownColumns = [];
  function saveChoice() {
    try {
      window.localStorage.setItem(CHOSEN_KEY, JSON.stringify(columns.filter(function (column, c) {
        return chosen[c];
      }).map(function (column) { return column.id; })));
    } catch (e) {
      /* A browser that keeps nothing for pages from files still shows the choice. */
    }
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
  var widths = [];
  function columnWidth(c) {
    var column = columns[c], widest = NARROWER[column.id] || WIDEST;
    if (!ready) {
      return widthOf(column.name, firstRows.length, function (r) { return shownText(c, r).length; }, widest);
    }
    if (SHOWN[column.id]) {
      /* A figure's cell is about as long as the largest figure's. */
      var values = figures[c], most = -Infinity, longest = 0;
      for (var t = 0; t < values.length; ++t) if (values[t] > most) most = values[t];
      if (most > -Infinity) longest = SHOWN[column.id](String(most)).length + 1;
      return widthOf(column.name, 1, function () { return longest; }, widest);
    }
    return widthOf(column.name, column.texts.length, function (t) { return column.texts[t].length; }, widest);
  }
  function applyColumns() {
    shownColumns = [];
    columns.forEach(function (column, c) {
      headers[c].hidden = !chosen[c];
      filterCells[c].hidden = !chosen[c];
      if (chosen[c]) shownColumns.push(c);
      if (widths[c] === undefined && chosen[c]) widths[c] = columnWidth(c);
    });
    choiceBoxes.forEach(function (box, c) { box.checked = chosen[c]; });
    setWidths(table, shownColumns.map(function (c) { return widths[c]; }));
  }

  /* A cell of one line; the whole text in its title where it may not fit. */
  function cellOf(text, chars) {
    var cell = document.createElement('td');
    showText(cell, text);
    if (text.length > chars) cell.title = visible(text);
    return cell;
  }

  /* The newest loss of memory or disk of each row, and whether it falls
     within the period the reader set: on or after that day. */
  var lossDates = null, lostRows = null;
  function lossOf(r) { return ready ? lossDates[r] : firstLosses[r]; }
  function lostAt(r) {
    if (ready) return lostRows[r] === 1;
    var date = lossOf(r);
    return date !== '' && (lostSince.value === '' || date >= lostSince.value);
  }
  function markLosses() {
    if (!ready) return;
    var since = lostSince.value;
    for (var r = 0; r < count; ++r) {
      var date = lossDates[r];
      lostRows[r] = date !== '' && (since === '' || date >= since) ? 1 : 0;
    }
  }
  /* The start of the stale period, else of the 90 days, before the run's day. */
  if (asOf !== '') {
    var since = new Date(asOf + 'T00:00:00Z');
    since.setUTCDate(since.getUTCDate() - (period !== null ? period : 90));
    lostSince.value = since.toISOString().slice(0, 10);
  }
  function staleAt(r) {
    if (ready) return staleRows !== null && staleRows[r] === 1;
    return period !== null && cellText(staleColumn, r) === TEXTS.yes;
  }

  function rowElement(r) {
    var row = document.createElement('tr');
    var lost = lostAt(r);
    row.className = (staleAt(r) ? '@StaleClass@' : '') + (lost ? ' @LostClass@' : '');
    for (var k = 0; k < shownColumns.length; ++k) {
      var c = shownColumns[k], id = columns[c].id;
      var cell = cellOf(shownText(c, r), widths[c]);
      if (columns[c].kind === '@NumberKind@') cell.className = '@NumberClass@';
      if (REPORTED_UNIT[id] && cellText(c, r) !== '') cell.title = reportedText(c, cellText(c, r));
      if (c === computerColumn) {
        cell.className = '@ComputerClass@';
        cell.tabIndex = 0;
        cell.historyRow = r;
      }
      if (c === changedColumn && lost) {
        var mark = document.createElement('span');
        mark.className = '@MarkClass@';
        mark.textContent = TEXTS.lostMarkShort;
        mark.title = said(TEXTS.lostMark, lossOf(r));
        cell.insertBefore(document.createTextNode(' '), cell.firstChild);
        cell.insertBefore(mark, cell.firstChild);
      }
      row.appendChild(cell);
    }
    return row;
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
     height, measured once drawn, serves for all. columnCount() tells how
     many columns a row has, rowAt(i) makes row i;
     emptyText(), if given, says why there is none. */
  function virtualRows(body, columnCount, box, rowAt, emptyText) {
    var topSpacer = spacer(1, '@SpacerClass@'), bottomSpacer = spacer(1, '@SpacerClass@');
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
        topSpacer.firstChild.colSpan = columnCount();
        topSpacer.firstChild.style.height = (first * height) + 'px';
        rows.appendChild(topSpacer);
      }
      for (var i = first; i < last; ++i) rows.appendChild(rowAt(i));
      if (last < total) {
        bottomSpacer.firstChild.colSpan = columnCount();
        bottomSpacer.firstChild.style.height = ((total - last) * height) + 'px';
        rows.appendChild(bottomSpacer);
      }
      if (total === 0 && emptyText) {
        var nothing = spacer(columnCount(), '@NothingClass@');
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
  function fixed(n) { return function () { return n; }; }

  /* The first screen, before the rest of the data is read. */
  applyColumns();
  (function () {
    var rows = document.createDocumentFragment();
    for (var r = 0; r < firstRows.length; ++r) rows.appendChild(rowElement(r));
    body.appendChild(rows);
  })();
  var manyRows = document.getElementById('@ManyRowsId@');
  if (!allDrawn) {
    manyRows.textContent = said(TEXTS.manyRows, figure(count, 0));
    manyRows.hidden = false;
  }

  var figures = [], ranks = [], lowered = [], order, passes, shown, shownRows, placesOfTexts;
  var freeHeld = [], columnHeld = [];
  var sorted = {column: -1, descending: false};
  var charts = [], chartBars = [], chosenBars = [], staleRows = null, totalsColumns;
  var rowCache = [], tableRows = null;

  /* Each text's place in the column's order, ties sharing one; -1 where
     empty, so that rows without a figure stay at the bottom. Figures are
     sorted as numbers; the writer gives texts near the collation's order,
     so each is collated once, against the one before it (dates, YYYY-MM-DD,
     by their characters), a slice at a time while the reader looks; only a
     column found out of that order is sorted whole. */
  var rankWork = [], lowerWork = [];
  function ranksOf(c) {
    while (!ranks[c]) rankSlice(c, Infinity);
    return ranks[c];
  }
  function byCharacters(a, b) { return a < b ? -1 : a > b ? 1 : 0; }
  function compareOf(c) { return columns[c].kind === '@DateKind@' ? byCharacters : collator.compare; }
  /* A figure's rank is its place among the column's distinct figures,
     sorted as numbers; found by halving, a slice at a time. */
  function figureRankSlice(c, until) {
    var values = figures[c], work = rankWork[c];
    if (!work) {
      var present = new Float64Array(values.length), count = 0, kinds = 0;
      for (var i = 0; i < values.length; ++i) if (values[i] === values[i]) present[count++] = values[i];
      var distinct = present.subarray(0, count).sort();
      for (var j = 0; j < distinct.length; ++j) {
        if (kinds === 0 || distinct[j] !== distinct[kinds - 1]) distinct[kinds++] = distinct[j];
      }
      work = rankWork[c] = {t: 0, distinct: distinct.subarray(0, kinds), rank: new Int32Array(values.length)};
    }
    var t = work.t, figuresInOrder = work.distinct, rank = work.rank;
    for (; t < values.length; ++t) {
      if ((t & 1023) === 0 && performance.now() > until) break;
      var v = values[t], low = 0, high = figuresInOrder.length - 1;
      if (v !== v) {
        rank[t] = -1;
        continue;
      }
      while (low < high) {
        var middle = (low + high) >> 1;
        if (figuresInOrder[middle] < v) low = middle + 1; else high = middle;
      }
      rank[t] = low;
    }
    work.t = t;
    if (t === values.length) {
      rankWork[c] = null;
      ranks[c] = {of: rank, count: figuresInOrder.length};
    }
  }
  function sortedRanks(c) {
    var texts = columns[c].texts, compare = compareOf(c), byText = [];
    for (var t = 0; t < texts.length; ++t) if (texts[t] !== '') byText.push(t);
    byText.sort(function (a, b) { return compare(texts[a], texts[b]); });
    var rank = new Int32Array(texts.length).fill(-1), current = -1;
    for (var k = 0; k < byText.length; ++k) {
      if (k === 0 || compare(texts[byText[k - 1]], texts[byText[k]]) !== 0) current += 1;
      rank[byText[k]] = current;
    }
    return {of: rank, count: current + 1};
  }
  /* Ranks column c's texts until the time given; done when ranks[c] is set. */
  function rankSlice(c, until) {
    if (figures[c]) {
      figureRankSlice(c, until);
      return;
    }
    var texts = columns[c].texts, compare = compareOf(c);
    var work = rankWork[c] ||
        (rankWork[c] = {t: 0, last: -1, current: -1, rank: new Int32Array(texts.length).fill(-1)});
    var t = work.t, last = work.last, current = work.current, rank = work.rank;
    for (; t < texts.length; ++t) {
      if ((t & 1023) === 0 && performance.now() > until) break;
      if (texts[t] === '') continue;
      var order = last < 0 ? -1 : compare(texts[last], texts[t]);
      if (order > 0) {
        rankWork[c] = null;
        ranks[c] = sortedRanks(c);
        return;
      }
      if (order < 0) current += 1;
      rank[t] = current;
      last = t;
    }
    work.t = t;
    work.last = last;
    work.current = current;
    if (t === texts.length) {
      rankWork[c] = null;
      ranks[c] = {of: rank, count: current + 1};
    }
  }

  /* Each text, lower case, for the filters; made while the reader looks,
     or on the first filter. */
  function loweredOf(c) {
    while (!lowered[c]) lowerSlice(c, Infinity);
    return lowered[c];
  }
  function lowerSlice(c, until) {
    var texts = columns[c].texts, work = lowerWork[c] || (lowerWork[c] = {t: 0, lowered: []});
    var t = work.t, made = work.lowered;
    for (; t < texts.length; ++t) {
      if ((t & 4095) === 0 && performance.now() > until) break;
      made.push(texts[t].toLowerCase());
    }
    work.t = t;
    if (t === texts.length) {
      lowerWork[c] = null;
      lowered[c] = made;
    }
  }

  /* For each text of column c, whether it holds the needle (lower case);
     null where none does. held keeps the column's last answer: a needle
     that holds the last one need only be looked for where that was. */
  function textsHolding(c, needle, held) {
    var last = held && held[c];
    if (last && last.needle === needle) return last.holds;
    var narrower = last && last.needle !== '' && needle.indexOf(last.needle) !== -1;
    if (narrower && !last.holds) return null;
    var texts = loweredOf(c), holds = new Uint8Array(texts.length), any = false;
    for (var t = 0; t < texts.length; ++t) {
      if ((!narrower || last.holds[t] === 1) && texts[t].indexOf(needle) !== -1) {
        holds[t] = 1;
        any = true;
      }
    }
    if (held) held[c] = {needle: needle, holds: any ? holds : null};
    return any ? holds : null;
  }

  /* A number column's filter may compare: ">=512", "<80", "=0", with a unit
     if wished (">=2 GB", "<1 ТБ"; without one, the column's own: MB of
     memory, GB of disks, MHz of the clock); anything else, in any column, is
     text that the cell must hold (any case). Gives which texts pass. */
  var COMPARISON = /^(<=|>=|<|>|=)\s*(-?\d+(?:[.,]\d*)?)\s*([a-zа-яё]*)$/;
  var UNITS = {
    memory: {'': 1, mb: 1, 'мб': 1, gb: 1024, 'гб': 1024, tb: 1048576, 'тб': 1048576},
    disk: {'': 1, mb: 0.001, 'мб': 0.001, gb: 1, 'гб': 1, tb: 1000, 'тб': 1000},
    clock: {'': 1, mhz: 1, 'мгц': 1, ghz: 1000, 'ггц': 1000}
  };
  function columnTest(c, text) {
    var comparison = figures[c] && COMPARISON.exec(text.toLowerCase());
    var scale = comparison && (UNITS[columns[c].id] || {'': 1})[comparison[3]];
    if (!scale) return textsHolding(c, text.toLowerCase(), columnHeld) || new Uint8Array(columns[c].texts.length);
    var values = figures[c], limit = Number(comparison[2].replace(',', '.')) * scale, op = comparison[1];
    var passing = new Uint8Array(values.length);
    for (var t = 0; t < values.length; ++t) {
      var v = values[t];
      passing[t] = op === '<' ? v < limit : op === '<=' ? v <= limit : op === '>' ? v > limit :
                   op === '>=' ? v >= limit : v === limit;
    }
    return passing;
  }

  /* The rows that pass, in the given order, into one buffer made once:
     a large table sorted and filtered often leaves no garbage behind. */
  function shownOf(rows) {
    var kept = 0;
    for (var i = 0; i < rows.length; ++i) if (passes[rows[i]]) shownRows[kept++] = rows[i];
    return shownRows.subarray(0, kept);
  }

  /* By the rank of each row's text, counted into place: rows of one rank in
     their table order, rows without a figure last either way. */
  function sortBy(c) {
    if (!ready) return;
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

  function buildCharts() {
    var box = document.getElementById('@ChartsId@');
    charts.forEach(function (chart, k) {
      var figureBox = document.createElement('div');
      figureBox.className = '@ChartClass@';
      var longest = Math.max.apply(null, chart.bars.map(function (label) { return label.length; }));
      figureBox.style.setProperty('--label-width', Math.min(longest * 0.62 + 0.8, 22) + 'em');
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
        button.title = visible(label);
        var name = document.createElement('span');
        name.className = '@LabelClass@';
        showText(name, label);
        var track = document.createElement('span');
        track.className = '@TrackClass@';
        var fill = document.createElement('span');
        fill.className = '@FillClass@';
        track.appendChild(fill);
        var number = document.createElement('span');
        number.className = '@CountClass@';
        button.append(name, track, number);
        button.addEventListener('click', function () {
          chosenBars[k] = chosenBars[k] === b ? -1 : b;
          update();
        });
        item.appendChild(button);
        list.appendChild(item);
        return {button: button, fill: fill, number: number};
      }));
      figureBox.append(title, list);
      box.appendChild(figureBox);
    });
  }

  /* Each chart counts the rows that every other filter lets through, so that
     its own chosen bar still shows what the others hold. */
  function drawCharts(counts) {
    chartBars.forEach(function (bars, k) {
      var most = Math.max.apply(null, counts[k]) || 1;
      bars.forEach(function (bar, b) {
        bar.number.textContent = figure(counts[k][b], 0);
        bar.fill.style.width = (100 * counts[k][b] / most) + '%';
        bar.button.setAttribute('aria-pressed', chosenBars[k] === b ? 'true' : 'false');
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
  function showTotals() {
    var old = 0, lost = 0;
    for (var i = 0; i < shown.length; ++i) {
      if (staleRows) old += staleRows[shown[i]];
      lost += lostRows[shown[i]];
    }
    document.getElementById('@TotalComputersId@').textContent =
        shown.length === count ? figure(count, 0) : figure(shown.length, 0) + TEXTS.shownOf + figure(count, 0);
    document.getElementById('@TotalMemoryId@').textContent = memoryText(columnSum(totalsColumns['@MemoryKey@']));
    document.getElementById('@TotalDiskId@').textContent = diskText(columnSum(totalsColumns['@DiskKey@']));
    var staleTotal = document.getElementById('@TotalStaleId@');
    if (staleTotal) staleTotal.textContent = figure(old, 0);
    document.getElementById('@TotalLostId@').textContent = said(TEXTS.lostCount, figure(lost, 0));
  }

  function update() {
    if (!ready) return;
    var needle = freeBox.value.trim().toLowerCase();
    /* Per column, which of its texts pass; rows then look theirs up. */
    var anyColumn = [];
    if (needle !== '') {
      columns.forEach(function (column, c) {
        var holds = textsHolding(c, needle, freeHeld);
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
    var onlyLost = lostOnly.checked;
    var counts = charts.map(function (chart) { return new Int32Array(chart.bars.length); });
    for (var r = 0; r < count; ++r) {
      var ok = needle === '';
      for (var a = 0; !ok && a < anyColumn.length; ++a) ok = anyColumn[a].passing[anyColumn[a].cells[r]] === 1;
      for (var t = 0; ok && t < tests.length; ++t) ok = tests[t].passing[tests[t].cells[r]] === 1;
      if (onlyLost && lostRows[r] === 0) ok = false;
      passes[r] = 0;
      if (!ok) continue;
      var misses = 0, missed = -1;
      for (var k = 0; k < charts.length; ++k) {
        if (chosenBars[k] !== -1 && charts[k].rows[r] !== chosenBars[k]) {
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
    clearButton.hidden = needle === '' && tests.length === 0 && !onlyLost &&
        chosenBars.every(function (b) { return b === -1; });
    showTotals();
    drawCharts(counts);
    renderRows();
  }

  /* Every row shown, each made once and kept until the columns or the
     losses' period change. */
  function drawAll(rows) {
    var fragment = document.createDocumentFragment();
    for (var i = 0; i < rows.length; ++i) {
      var r = rows[i];
      fragment.appendChild(rowCache[r] || (rowCache[r] = rowElement(r)));
    }
    if (rows.length === 0) {
      var nothing = spacer(shownColumns.length, '@NothingClass@');
      nothing.firstChild.textContent = count === 0 ? TEXTS.noReports : TEXTS.noMatch;
      fragment.appendChild(nothing);
    }
    body.textContent = '';
    body.appendChild(fragment);
  }
  function renderRows() {
    if (allDrawn) {
      drawAll(shown);
    } else if (!printing) {
      tableRows.show(shown.length);
    }
  }
  function redrawAll() {
    rowCache = [];
    renderRows();
  }

  /* A printout holds every row shown, up to PRINTED of them. */
  var printNote = document.getElementById('@PrintNoteId@');
  window.addEventListener('beforeprint', function () {
    if (allDrawn || !ready) return;
    printing = true;
    drawAll(shown.subarray(0, PRINTED));
    rowCache = [];
    if (shown.length > PRINTED) {
      printNote.textContent = said(TEXTS.printCut, figure(PRINTED, 0), figure(shown.length, 0));
      printNote.hidden = false;
    }
  });
  window.addEventListener('afterprint', function () {
    if (!printing) return;
    printing = false;
    printNote.hidden = true;
    renderRows();
  });
  document.getElementById('@PrintId@').addEventListener('click', function () { window.print(); });

  /* The shown rows and columns as the tool's CSV in the page's language:
     "," and "." in English, ";" and a decimal comma in Russian, UTF-8 with
     a byte-order mark; a text from a report guarded against formulas as
     the tool guards it. */
  function isFormulaStart(ch) { return ch === '=' || ch === '+' || ch === '-' || ch === '@'; }
  function guarded(cell) {
    var out = cell !== '' && (cell[0] === '\t' || cell[0] === '\r') ? '\'' : '';
    var stretchStart = true;
    for (var i = 0; i < cell.length; ++i) {
      var ch = cell[i];
      if (stretchStart && isFormulaStart(ch)) out += '\'';
      out += ch;
      if (ch === ',' || ch === ';' || ch === '\t' || ch === '\r' || ch === '\n') {
        stretchStart = true;
      } else if (ch !== ' ' && ch !== '"') {
        stretchStart = false;
      }
    }
    return out;
  }
  var separator = language === 'ru' ? ';' : ',';
  var TEXT_SPECIALS = /[,;"\r\n]/, OWN_SPECIALS = language === 'ru' ? /[;"\r\n]/ : /[,"\r\n]/;
  function quoted(cell, specials) { return specials.test(cell) ? '"' + cell.replace(/"/g, '""') + '"' : cell; }
  function csvCell(c, text) {
    if (columns[c].kind === '@TextKind@') return quoted(guarded(text), TEXT_SPECIALS);
    if (columns[c].kind === '@NumberKind@') text = decimalText(text);
    return quoted(text, OWN_SPECIALS);
  }
  function shownCsv() {
    var lines = [shownColumns.map(function (c) { return quoted(columns[c].csv, TEXT_SPECIALS); }).join(separator)];
    for (var i = 0; i < shown.length; ++i) {
      var r = shown[i];
      lines.push(shownColumns.map(function (c) { return csvCell(c, cellText(c, r)); }).join(separator));
    }
    return '\ufeff' + lines.join('\r\n') + '\r\n';
  }
  document.getElementById('@ExportId@').addEventListener('click', function () {
    if (!ready) return;
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([shownCsv()], {type: 'text/csv;charset=utf-8'}));
    link.download = TEXTS.exportFile;
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  });

  /* The columns' orders and lower-case texts are made while the reader
     looks, a few milliseconds at a time when the page is idle, so that a
     first click or filter finds them ready and one in between waits for
     no more than a slice. */
  var SLICE_MS = 8;
  var whenIdle = window.requestIdleCallback ? function (act) { window.requestIdleCallback(act); } :
                                              function (act) { setTimeout(act, 0); };
  function prepare() {
    var until = performance.now() + SLICE_MS, c = 0;
    for (; c < columns.length && performance.now() < until; ++c) {
      if (!ranks[c]) rankSlice(c, until);
      if (ranks[c] && !lowered[c]) lowerSlice(c, until);
      if (!ranks[c] || !lowered[c]) break;
    }
    if (c < columns.length) whenIdle(prepare);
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
  lostOnly.addEventListener('change', update);
  lostSince.addEventListener('change', function () {
    markLosses();
    rowCache = [];
    update();
  });
  clearButton.addEventListener('click', function () {
    freeBox.value = '';
    columnBoxes.forEach(function (box) { box.value = ''; });
    lostOnly.checked = false;
    chosenBars = chosenBars.map(function () { return -1; });
    update();
  });
  choiceBoxes.forEach(function (box, c) {
    box.addEventListener('change', function () {
      chosen[c] = box.checked;
      saveChoice();
      applyColumns();
      if (ready) redrawAll();
    });
  });

  /* The history panel and the changes view: every distinct report of a
     computer that has more than one, with each field's value, and every
     change between them, newest first, as the changes file lists them. A
     computer's reports come one after another; each report's changes are
     listed at changeStarts[n] to changeStarts[n + 1] of changesByReport. */
  var reports, changes, historyTexts, firstReportOf, changeStarts, changesByReport;
  /* A report's value of field f (its place among the changes) is its entry's 5 + f. */
  var VALUES_AT = 5, FIELDS = changeFields.length;
  function unitOf(field) {
    var c = FIELD_COLUMNS[field];
    return c === memoryColumn ? TEXTS.mb : c === diskColumn ? TEXTS.gb : c === clockColumn ? TEXTS.mhz : '';
  }
  /* A field's value with its unit: "2 052 MB", "80.5 GB", "2060 MHz (rating)". */
  function valueText(field, text) {
    if (text === '') return TEXTS.none;
    var c = FIELD_COLUMNS[field];
    if (c === memoryColumn) return figure(Number(text), 0) + ' ' + TEXTS.mb;
    if (c === diskColumn) return decimalText(text) + ' ' + TEXTS.gb;
    if (c === clockColumn) {
      var digits = /^\d+/.exec(text);
      return digits ? digits[0] + ' ' + TEXTS.mhz + text.slice(digits[0].length) : text;
    }
    return text;
  }
  function valueLength(field, text) {
    var unit = unitOf(field);
    return text === '' ? TEXTS.none.length : text.length + (unit !== '' ? unit.length + 2 : 0);
  }

  var panel = document.getElementById('@HistoryId@');
  var panelTitle = document.getElementById('@HistoryTitleId@');
  var panelLinesBox = document.getElementById('@HistoryLinesId@');
  var panelTable = panelLinesBox.querySelector('table');
  var panelHeaders = Array.prototype.map.call(panelTable.tHead.rows[0].cells, function (th) { return th.textContent; });
  var openedFor = -1, openedFirst = -1, panelWidths = [];
  /* The raw value of field f in line k of the open history; of a computer
     of one report, that report from the table. */
  function lineValue(k, f) {
    if (openedFirst >= 0) return historyTexts[reports[openedFirst + k][VALUES_AT + f]];
    var text = cellText(FIELD_COLUMNS[f], openedFor);
    if (FIELD_COLUMNS[f] === clockColumn && text !== '' && cellText(ratingColumn, openedFor) === TEXTS.yes) {
      text += TEXTS.ratingMark;
    }
    return text;
  }
  /* Line k's cell c: its date (0), file (1), then each field's value. */
  function lineText(k, c) {
    if (c < 2 && openedFirst < 0) return cellText(c === 0 ? dateColumn : fileColumn, openedFor);
    var report = openedFirst >= 0 ? reports[openedFirst + k] : null;
    if (c === 0) return historyTexts[report[1]];
    if (c === 1) return historyTexts[report[2]] + historyTexts[report[3]];
    return valueText(c - 2, lineValue(k, c - 2));
  }
  function lineLength(k, c) {
    if (c < 2) return lineText(k, c).length;
    return valueLength(c - 2, lineValue(k, c - 2));
  }
  function panelLine(k) {
    var line = document.createElement('tr');
    var changedFields = 0, lostFields = 0, n = openedFirst + k;
    if (openedFirst >= 0 && k > 0) {
      for (var m = changeStarts[n]; m < changeStarts[n + 1]; ++m) {
        var change = changes[changesByReport[m]];
        changedFields |= 1 << change[1];
        if (change[4] === 1) lostFields |= 1 << change[1];
      }
    }
    if (lostFields) line.className = '@DecreaseClass@';
    for (var c = 0; c < 2 + FIELDS; ++c) {
      var cell = cellOf(lineText(k, c), panelWidths[c]);
      if (c >= 2 && changedFields & (1 << (c - 2))) {
        cell.className = lostFields & (1 << (c - 2)) ? '@ChangedClass@ @DecreaseClass@' : '@ChangedClass@';
      }
      line.appendChild(cell);
    }
    return line;
  }
  var panelLines = virtualRows(panelTable.tBodies[0], fixed(2 + FIELDS), panelLinesBox, panelLine, null);
  function openHistory(r) {
    if (!ready) return;
    showText(panelTitle, said(TEXTS.historyOf, cellText(computerColumn, r)));
    openedFor = r;
    openedFirst = firstReportOf.has(r) ? firstReportOf.get(r) : -1;
    var lines = 1;
    if (openedFirst >= 0) {
      while (openedFirst + lines < reports.length && reports[openedFirst + lines][0] === r) ++lines;
    }
    panelWidths = panelHeaders.map(function (name, c) {
      return widthOf(name, lines, function (k) { return lineLength(k, c); }, c === 1 ? WIDEST : 28);
    });
    setWidths(panelTable, panelWidths);
    panel.showModal();
    panelLinesBox.scrollTop = 0;
    panelLines.show(lines);
  }
  /* Focus goes back to the computer, whose row may have been drawn anew
     while the panel was open. */
  function backToComputer() {
    var cells = document.querySelectorAll('td.@ComputerClass@');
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
  /* A computer's name, in the table or the changes view, opens its history. */
  function opensHistory(rows) {
    function computerCell(event) {
      var cell = event.target.closest ? event.target.closest('td.@ComputerClass@') : null;
      return cell && rows.contains(cell) ? cell : null;
    }
    rows.addEventListener('click', function (event) {
      var cell = computerCell(event);
      if (cell) openHistory(cell.historyRow);
    });
    rows.addEventListener('keydown', function (event) {
      var cell = computerCell(event);
      if (cell && event.key === 'Enter') {
        event.preventDefault();
        openHistory(cell.historyRow);
      }
    });
  }
  opensHistory(body);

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
  opensHistory(changesTable.tBodies[0]);
  /* A change's cells, in the order of the view's columns. */
  var CHANGE_CELLS = [
    function (change) { return historyTexts[reports[change[0]][4]]; },
    function (change) { return historyTexts[reports[change[0]][1]]; },
    function (change) { return TEXTS.fields[change[1]]; },
    function (change) { return valueText(change[1], historyTexts[change[2]]); },
    function (change) { return valueText(change[1], historyTexts[change[3]]); },
    function (change) { return change[4] === 1 ? TEXTS.yes : TEXTS.no; }
  ];
  var changeWidths, passingBuffer, passing, changeLines;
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
      return set.size === 1 ? TEXTS[LOSSES[k][1]] : said(TEXTS[LOSSES[k][0]], figure(set.size, 0));
    }).filter(function (text) { return text !== ''; }).join(', ');
  }
  function updateChanges() {
    if (!ready) return;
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
        (passing.length === changes.length ? figure(changes.length, 0) :
            figure(passing.length, 0) + TEXTS.shownOf + figure(changes.length, 0)) + ' \u00b7 ' + lossesOf(passing);
    changeLines.show(passing.length);
  }
  changesFilter.addEventListener('input', updateChanges);
  decreasesOnly.addEventListener('change', updateChanges);
  /* Drawn while closed too, measured once open. */
  changesView.addEventListener('toggle', function () { if (changesView.open && ready) changeLines.show(passing.length); });
  changesLinesBox.addEventListener('scroll', function () { if (ready) changeLines.scrolled(); }, {passive: true});
  window.addEventListener('scroll', function () { if (tableRows && !printing) tableRows.scrolled(); }, {passive: true});
  window.addEventListener('resize', function () {
    if (!ready) return;
    if (tableRows && !printing) tableRows.scrolled();
    panelLines.scrolled();
    changeLines.scrolled();
  });

  /* The rest of the data, once the document holds it. */
  function start() {
    var data = JSON.parse(document.getElementById('@DataId@').textContent);
    var historyData = data['@HistoryKey@'];
    var chartsData = data['@ChartsKey@'], staleData = data['@StaleKey@'] || null;
    totalsColumns = data['@TotalsKey@'];
    data['@ColumnsKey@'].forEach(function (column, c) {
      columns[c].texts = column['@TextsKey@'];
      columns[c].cells = Int32Array.from(column['@CellsKey@']);
    });
    data = null;
    firstRows = null;
    firstLosses = null;
    ready = true;

    /* A number column's figure for each of its texts; NaN where empty. */
    figures = columns.map(function (column) {
      if (column.kind !== '@NumberKind@') return null;
      return Float64Array.from(column.texts, function (text) { return text === '' ? NaN : Number(text); });
    });
    placesOfTexts = new Int32Array(Math.max.apply(null, columns.map(function (column) {
      return column.texts.length;
    }).concat([0])));
    order = new Int32Array(count);
    for (var r = 0; r < count; ++r) order[r] = r;
    passes = new Uint8Array(count).fill(1);
    shownRows = new Int32Array(count);
    shown = order;

    /* Each chart's bar for every row, from the bar of each text of its column. */
    charts = chartsData.map(function (chart) {
      var column = columns[chart['@ColumnKey@']], barOf = chart['@BarOfTextKey@'];
      var rows = new Uint8Array(count);
      for (var r = 0; r < count; ++r) rows[r] = barOf[column.cells[r]];
      return {title: chart['@TitleKey@'], bars: chart['@BarsKey@'], rows: rows};
    });
    chosenBars = charts.map(function () { return -1; });
    if (staleData) {
      var staleCells = columns[staleData['@ColumnKey@']].cells, marks = staleData['@MarksKey@'];
      staleRows = new Uint8Array(count);
      for (var r1 = 0; r1 < count; ++r1) staleRows[r1] = marks[staleCells[r1]];
    }

    reports = historyData['@ReportsKey@'];
    changes = historyData['@ChangesKey@'];
    historyTexts = historyData['@TextsKey@'];
    historyData = null;
    firstReportOf = new Map();
    reports.forEach(function (report, n) {
      if (n === 0 || reports[n - 1][0] !== report[0]) firstReportOf.set(report[0], n);
    });
    changeStarts = new Int32Array(reports.length + 1);
    changesByReport = new Int32Array(changes.length);
    changes.forEach(function (change) { changeStarts[change[0] + 1] += 1; });
    for (var at = 1; at < changeStarts.length; ++at) changeStarts[at] += changeStarts[at - 1];
    var placed = changeStarts.slice(0, reports.length);
    changes.forEach(function (change, n) { changesByReport[placed[change[0]]++] = n; });
    /* Each row's newest loss of memory or disk: the changes come newest first. */
    lossDates = new Array(count).fill('');
    lostRows = new Uint8Array(count);
    changes.forEach(function (change) {
      if (change[4] !== 1 || !CHECKED[change[1]]) return;
      var report = reports[change[0]];
      if (lossDates[report[0]] === '') lossDates[report[0]] = historyTexts[report[1]];
    });
    markLosses();

    changeWidths = Array.prototype.map.call(changesTable.tHead.rows[0].cells, function (th, c) {
      return widthOf(th.textContent, changes.length, function (n) { return CHANGE_CELLS[c](changes[n]).length; },
                     WIDEST);
    });
    setWidths(changesTable, changeWidths);
    passingBuffer = new Int32Array(changes.length);
    passing = passingBuffer.subarray(0, 0);
    changeLines = virtualRows(changesTable.tBodies[0], fixed(6), changesLinesBox, function (i) {
      var change = changes[passing[i]];
      var line = document.createElement('tr');
      if (change[4] === 1) line.className = '@DecreaseClass@';
      CHANGE_CELLS.forEach(function (cell, c) { line.appendChild(cellOf(cell(change), changeWidths[c])); });
      line.firstChild.className = '@ComputerClass@';
      line.firstChild.tabIndex = 0;
      line.firstChild.historyRow = reports[change[0]][0];
      return line;
    }, null);

    widths = [];
    applyColumns();
    if (!allDrawn) {
      tableRows = virtualRows(body, function () { return shownColumns.length; }, null,
                              function (i) { return rowElement(shown[i]); },
                              function () { return count === 0 ? TEXTS.noReports : TEXTS.noMatch; });
    }
    buildCharts();
    update();
    updateChanges();
    whenIdle(prepare);
  }
  document.addEventListener('DOMContentLoaded', start);
})();
