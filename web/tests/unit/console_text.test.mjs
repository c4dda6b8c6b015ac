// The console's text on its way in and out: the program's bytes decoded whatever their number and values,
// and a typed line handed to the program in chunks.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chunk_end, decode, echo_of_typed_line, meet_opening } from '../../page/terminal/console_text.js';

test('bytes of any length decode as the program wrote them', () => {
  const bytes = new Uint8Array(20000).map((_, i) => 32 + (i % 90));
  const text = decode(bytes);
  assert.equal(text.length, bytes.length);
  assert.equal(text.charCodeAt(8192), bytes[8192], 'across a slice boundary');
});

// The Encoding standard's windows-1252, as browsers decode it: 0x80-0x9F become other characters,
// most of them beyond 0xFF (0x80 the euro sign). Node's own decoder gives every byte its code.
const browsers_windows_1252 = {
  decode: bytes => Array.from(bytes, byte => String.fromCharCode(byte === 0x80 ? 0x20ac : byte === 0x99 ? 0x2122 : byte))
    .join(''),
};

test('every byte decodes to the character of its own code, whichever windows-1252 the browser has', () => {
  const every_byte = new Uint8Array(256).map((_, i) => i);
  const long_with_0x80 = new Uint8Array(20000).map((_, i) => (i === 15000 ? 0x80 : 32 + (i % 90)));
  for (const [name, decoder] of [['node', undefined], ['browsers', browsers_windows_1252]]) {
    for (const bytes of [every_byte, long_with_0x80, new Uint8Array(0)]) {
      const text = decode(bytes, decoder);
      assert.equal(text.length, bytes.length, `${name}: ${bytes.length} bytes`);
      const differing = [...bytes].findIndex((byte, i) => text.charCodeAt(i) !== byte);
      assert.equal(differing, -1, `${name}: ${bytes.length} bytes, the first differing at ${differing}`);
    }
  }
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

test('the echo of a typed line shows what a console would hide or reorder, by its code point', () => {
  const cases = [
    { why: 'a right-to-left override would show 1.0 as 0.1', typed: '\u202e1.0', shown: '⟨U+202E⟩1.0\n' },
    { why: 'a zero-width space between digits', typed: '1\u200b5', shown: '1⟨U+200B⟩5\n' },
    { why: 'an isolate and a mark', typed: '\u2067x\u200f', shown: '⟨U+2067⟩x⟨U+200F⟩\n' },
    { why: 'a control character', typed: 'a\u0007b', shown: 'a⟨U+0007⟩b\n' },
    { why: 'tabs, letters beyond ASCII and a typographic minus stay as typed', typed: '\t−1 ä', shown: '\t−1 ä\n' },
  ];
  for (const { why, typed, shown } of cases) {
    assert.equal(echo_of_typed_line(typed).text, shown, why);
  }
});

test('the program\'s output meets the opening shown before it ran: what it shows already, what is still to come', () => {
  const opening = 'title\nprompt \n';
  const cases = [
    { why: 'the whole opening in one write, and more', ahead: opening, text: opening + '0.5 \n',
      met: { shown: opening.length, ahead: '', wrong: 0 } },
    { why: 'the opening in two writes: the first', ahead: opening, text: 'title\n',
      met: { shown: 6, ahead: 'prompt \n', wrong: 0 } },
    { why: 'the opening in two writes: the second', ahead: 'prompt \n', text: 'prompt \n',
      met: { shown: 8, ahead: '', wrong: 0 } },
    { why: 'other text from its second line on: the rest of the opening goes', ahead: opening, text: 'title\nother\n',
      met: { shown: 6, ahead: '', wrong: 8 } },
    { why: 'other text from the start', ahead: opening, text: 'Fehler\n', met: { shown: 0, ahead: '', wrong: opening.length } },
    { why: 'nothing written', ahead: opening, text: '', met: { shown: 0, ahead: opening, wrong: 0 } },
    { why: 'no opening shown', ahead: '', text: 'title\n', met: { shown: 0, ahead: '', wrong: 0 } },
  ];
  for (const { why, ahead, text, met } of cases) {
    assert.deepEqual(meet_opening(ahead, text), met, why);
  }
});
