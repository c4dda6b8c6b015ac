// The console's text: lines counted and cut at the right line, the scrollback's last lines, and a
// typed line shown whole up to the longest shown length, shortened past it but whole in the
// transcript.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chunk_end, count_lines, decode, echo_of_typed_line, first_lines_end, last_lines, longest_shown_line, whole_text_of }
  from '../../page/terminal/console_text.js';
import { texts } from '../../page/words/texts.js';

test('lines are counted, and cut after the first or before the last ones', () => {
  const text = 'a\nbb\nccc\n';
  const cases = [
    { count: 0, first: '', last: '' },
    { count: 1, first: 'a\n', last: 'ccc\n' },
    { count: 2, first: 'a\nbb\n', last: 'bb\nccc\n' },
    { count: 3, first: text, last: text },
    { count: 9, first: text, last: text },
  ];
  assert.equal(count_lines(text), 3);
  assert.equal(count_lines('no line break'), 0);
  for (const { count, first, last } of cases) {
    assert.equal(text.slice(0, first_lines_end(text, count)), first, `the first ${count}`);
    if (count > 0) {
      assert.equal(last_lines(text, count), last, `the last ${count}`);
    }
  }
  assert.equal(last_lines('x\ny', 1), 'y', 'a last line without its line break counts as one');
});

test('bytes of any length decode as the program wrote them', () => {
  const bytes = new Uint8Array(20000).map((_, i) => 32 + (i % 90));
  const text = decode(bytes);
  assert.equal(text.length, bytes.length);
  assert.equal(text.charCodeAt(8192), bytes[8192], 'across a slice boundary');
});

test('a typed line is shown whole up to the longest shown length, past it shortened', () => {
  const longest = 'x'.repeat(longest_shown_line);
  assert.deepEqual(echo_of_typed_line(longest), { text: longest + '\n', output: false });
  const longer = '<' + 'y'.repeat(longest_shown_line) + '>';
  const piece = echo_of_typed_line(longer);
  assert.ok(piece.text.startsWith('<y') && piece.text.endsWith('y>\n'), 'both ends kept');
  assert.ok(piece.text.includes(texts.line_not_shown(2)), 'the characters left out are said, with their number');
  assert.equal(whole_text_of(piece), longer + '\n', 'whole in the transcript');
  assert.equal(whole_text_of({ text: 'plain\n' }), 'plain\n');
});

test('typed text goes to the program in chunks that are never empty and split no pair of surrogates', () => {
  const line = 'a😀b😀😀c';
  for (const most of [1, 2, 3, 5]) {
    const chunks = [];
    for (let start = 0; start < line.length;) {
      const end = chunk_end(line, start, most);
      assert.ok(end > start && end - start <= most, `a chunk of 1 to ${most} characters`);
      chunks.push(line.slice(start, end));
      start = end;
    }
    assert.equal(chunks.join(''), line);
    if (most > 1) {
      assert.ok(chunks.every(chunk => chunk.isWellFormed()), `${most}: ${JSON.stringify(chunks)}`);
    }
  }
});
