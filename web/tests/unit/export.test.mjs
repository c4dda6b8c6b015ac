// What the page saves and shows of text: a plot as an SVG file of its own, the values as CSV, a
// typed line too long to show, and the console's text cut by lines.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { standalone_svg, transcript_file, values_csv } from '../../page/values/export.js';
import { comparison_row_cells, row_cells } from '../../page/values/rows.js';
import { count_lines, echo_of_typed_line, first_lines_end, last_lines, longest_shown_line, whole_text_of }
  from '../../page/terminal/console_text.js';
import { exact, orbit_of } from './orbits.mjs';

test('an exported plot stands on its own: its size, its run, no attribute of the page', () => {
  const in_page = '<svg xmlns="http://www.w3.org/2000/svg" id="cobweb" viewBox="0 0 520 560" tabindex="0" role="img" ' +
                  'aria-labelledby="cobweb-title" aria-describedby="cobweb-outcome" font-family="DejaVu Sans" ' +
                  'style="touch-action: none;"><title id="cobweb-title">Spinnwebdiagramm</title><rect/></svg>';
  const file = standalone_svg(in_page, 'repeller <x> & 0.2, 50 Schritte', { width: 520, height: 560 });
  assert.ok(file.startsWith('<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg"'));
  assert.match(file, /^<svg [^>]*width="520" height="560"/m);
  assert.match(file, /font-family="DejaVu Sans"/);
  assert.doesNotMatch(file, /tabindex|aria-describedby|style=/);
  assert.match(file, /aria-labelledby="cobweb-title"/, 'its name is inside it');
  assert.ok(file.includes('</title><desc>repeller &lt;x&gt; &amp; 0.2, 50 Schritte</desc><rect/>'), file);
});

test('the values as CSV: a header, the start value, a row for each known step, CR LF', () => {
  const csv = values_csv([{ orbit: orbit_of([1, 0.5, 0.25]), exact, start: '1' }]);
  assert.equal(csv, 'Schritt,gedruckt,exakter Wert,hexadezimal\r\n0,,exact:3f800000,hex:3f800000\r\n' +
                    '1,0.500000,exact:3f000000,hex:3f000000\r\n2,0.250000,exact:3e800000,hex:3e800000\r\n');
  assert.deepEqual(row_cells(orbit_of([1, 0.5]), 0, exact), ['0 (Start)', '–', 'exact:3f800000', 'hex:3f800000']);
  assert.equal(row_cells(orbit_of([1, 0.5]), 2, exact), null, 'a step not yet known');
  const linked = values_csv([{ orbit: orbit_of([1, 0.5]), exact, start: '1' }], 'file:///a,"b"/index.html#attractor/1/1');
  assert.ok(linked.endsWith('\r\nLink,"file:///a,""b""/index.html#attractor/1/1"\r\n'), linked);
});

test('the CSV of a comparison holds both runs, each column twice, the kept run\'s second', () => {
  const kept_exact = bits => ({ decimal: 'kept:' + bits.toString(16), hexadecimal: 'kepthex:' + bits.toString(16) });
  const csv = values_csv([{ orbit: orbit_of([1, 0.5, 0.25]), exact, start: '1' },
                          { orbit: orbit_of([1, 0.75]), exact: kept_exact, start: '1.0000001' }]);
  assert.equal(csv.split('\r\n')[0], 'Schritt,"gedruckt, x₀ = 1","gedruckt, x₀ = 1.0000001 (behalten)",' +
               '"exakter Wert, x₀ = 1","exakter Wert, x₀ = 1.0000001 (behalten)",' +
               '"hexadezimal, x₀ = 1","hexadezimal, x₀ = 1.0000001 (behalten)"');
  assert.deepEqual(csv.split('\r\n').slice(1), [
    '0,,,exact:3f800000,kept:3f800000,hex:3f800000,kepthex:3f800000',
    '1,0.500000,0.750000,exact:3f000000,kept:3f400000,hex:3f000000,kepthex:3f400000',
    '2,0.250000,,exact:3e800000,,hex:3e800000,', '',
  ], 'the step the kept run lacks is left empty');
});

test('beside a kept run each value stands twice, and the first step whose printed lines differ is marked', () => {
  const orbit = orbit_of([1, 0.5, 0.25, 0.125]);
  const kept = orbit_of([1, 0.5, 0.75]);
  const kept_exact = bits => ({ decimal: 'kept:' + bits.toString(16), hexadecimal: 'kepthex:' + bits.toString(16) });
  assert.deepEqual(comparison_row_cells(orbit, kept, 0, exact, kept_exact, 2),
                   ['0 (Start)', '–', '–', 'exact:3f800000', 'kept:3f800000', 'hex:3f800000', 'kepthex:3f800000']);
  assert.deepEqual(comparison_row_cells(orbit, kept, 2, exact, kept_exact, 2),
                   ['2 ≠', '0.250000', '0.750000', 'exact:3e800000', 'kept:3f400000', 'hex:3e800000', 'kepthex:3f400000']);
  assert.deepEqual(comparison_row_cells(orbit, kept, 3, exact, kept_exact, 2),
                   ['3', '0.125000', '–', 'exact:3e000000', '–', 'hex:3e000000', '–'], 'a step the kept run lacks');
  assert.equal(comparison_row_cells(orbit, kept, 4, exact, kept_exact, 2), null);
});

test('the saved transcript ends with the link on a line of its own', () => {
  const link = 'file:///x/index.html#repeller/0.2/40';
  for (const text of ['0.200000 \nZum Beenden RETURN-Taste druecken . . .', 'a\n[Programm beendet mit Status 0]\n']) {
    const file = transcript_file(text, link);
    assert.ok(file.startsWith(text), 'the console\'s text first');
    assert.ok(file.slice(text.length).startsWith(text.endsWith('\n') ? '[Link: ' : '\n[Link: '), JSON.stringify(file));
    assert.ok(file.endsWith(link + ']\n'));
  }
});

test('a typed line too long to show keeps its ends in view and is whole in the transcript', () => {
  const short = echo_of_typed_line('0.2');
  assert.deepEqual([short.text, whole_text_of(short)], ['0.2\n', '0.2\n']);
  const longest = 'x'.repeat(longest_shown_line);
  assert.deepEqual(echo_of_typed_line(longest), { text: longest + '\n', output: false }, 'the longest shown whole');
  const line = '0.' + '1'.repeat(1000000);
  const long = echo_of_typed_line(line);
  assert.ok(long.text.length < 10100 && long.text.endsWith('1'.repeat(100) + '\n'), 'shown: ' + long.text.length);
  assert.ok(long.text.includes(' … [990.002 Zeichen hier nicht gezeigt] … '), long.text.slice(9880, 9960));
  assert.equal(whole_text_of(long), line + '\n');
});

test('lines counted and cut without splitting the text', () => {
  const text = 'a\nbb\n\nccc\nd';
  assert.equal(count_lines(text), 4);
  assert.deepEqual([0, 1, 2, 4, 9].map(count => text.slice(0, first_lines_end(text, count))),
                   ['', 'a\n', 'a\nbb\n', 'a\nbb\n\nccc\n', text]);
  assert.deepEqual([1, 2, 5].map(limit => last_lines(text, limit)), ['d', 'ccc\nd', text]);
  const ended = 'a\nbb\nccc\n';
  assert.deepEqual([1, 2, 3].map(limit => last_lines(ended, limit)), ['ccc\n', 'bb\nccc\n', ended],
                   'a text that ends with its line break: exactly the last lines asked for');
});
