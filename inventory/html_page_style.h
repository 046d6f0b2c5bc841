/*
 * Lays out the totals, the charts, the filter controls and a table of which only some rows are in
 * the document at a time. Much of it hangs on classes, attributes and a custom property that the
 * script sets, so names have to change in both places together.
 */
#pragma once
// The page's own style, written inline and let in by its hash.

namespace inventory {

// The script multiplies one measured row height by the number of rows out of sight, so nowrap on
// the cells and the small line height of .control keep every row equally high, and a spacer cell
// has no padding or border to add to the height it is given. The fixed table layout makes the
// script's column widths hold whatever the cells contain. tr.stale must come after tr.odd: both
// weigh the same, so the later one colours a stale row.
inline constexpr char kPageStyle[] = R"CSS(
body { font: 14px/1.4 "Segoe UI", Tahoma, "DejaVu Sans", sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.4em; margin: 0 0 .4em; }
.totals { font-size: 1.1em; margin: 0 0 .8em; }
.totals b { margin-right: 1.2em; }
#charts { display: flex; flex-wrap: wrap; gap: .8em 2em; margin: 0 0 1em; }
.chart { min-width: 14em; }
.chart h2 { font-size: 1em; margin: 0 0 .2em; }
.chart ol { list-style: none; margin: 0; padding: 0; }
.bar { display: grid; grid-template-columns: var(--label-width, 9em) 7em 3em; gap: .4em; align-items: center;
       width: 100%; font: inherit; font-size: .9em; line-height: 1.3; padding: .05em .25em; margin: 0; color: inherit;
       border: 1px solid transparent; border-radius: 3px; background: none; cursor: pointer; text-align: left; }
.bar:hover, .bar:focus { background: #eef3f8; }
.bar[aria-pressed="true"] { border-color: #2f6fb0; background: #dde9f6; font-weight: 600; }
.bar .label { white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }
.bar .track { height: .75em; background: #edf0f3; }
.bar .fill { display: block; height: 100%; background: #5b8fc7; }
.bar .count { text-align: right; }
.bar.none { color: #999; }
.controls { display: flex; gap: .8em; align-items: center; margin: 0 0 .8em; }
#filter { font: inherit; padding: .25em .5em; width: 22em; }
#clear-filters { font: inherit; padding: .2em .7em; }
table { border-collapse: collapse; table-layout: fixed; }
thead { position: sticky; top: 0; z-index: 1; }
th, td { border: 1px solid #ccc; padding: .25em .6em; text-align: left; white-space: nowrap;
         overflow: hidden; text-overflow: ellipsis; }
th { background: #e8eef5; cursor: pointer; user-select: none; white-space: normal; vertical-align: bottom; }
th:hover, th:focus { background: #d3deeb; }
th[aria-sort="ascending"]::after { content: " \25B2"; }
th[aria-sort="descending"]::after { content: " \25BC"; }
.column-filters td { background: #f2f5f9; padding: .15em .25em; }
.column-filters input { width: 100%; box-sizing: border-box; font: inherit; font-size: .9em; }
tbody td { height: 1.4em; }
td.number { text-align: right; }
tbody tr.odd { background: #f6f8fa; }
tbody tr.stale { background: #fff1e6; color: #9a3412; }
tr.spacer td { border: 0; padding: 0; height: auto; }
tr.nothing td { color: #666; font-style: italic; }
.control { font: .85em/1 monospace; background: #fde68a; color: #7c2d12; border-radius: 2px; padding: 0 .1em; }
)CSS";

}  // namespace inventory
