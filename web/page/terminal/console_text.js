// Text as the console handles it: bytes from the program, lines counted and cut without being
// split into arrays (a block of the largest count holds thousands of lines), and a typed line too
// long to lay out shown shortened, with the number of characters left out.

import { texts } from '../words/texts.js';

// Bytes as the programs write them (their text is ASCII), each byte the character of its code.
// A browser's windows-1252 decoder (the Encoding standard's, which also answers to "latin1") does
// that natively (in a fresh Chromium page a MiB took 5 ms, against 50 with fromCharCode) for
// every byte but 0x80-0x9F, most of which it maps beyond 0xFF: where none of its characters lies
// beyond 0xFF, its text is the bytes' own; otherwise they are taken a slice at a time
// (fromCharCode takes only so many arguments).
const windows_1252 = new TextDecoder('windows-1252');
export function decode(bytes, decoder = windows_1252) {
  const text = decoder.decode(bytes);
  if (!/[^\x00-\xff]/.test(text)) {
    return text;
  }
  let codes = '';
  for (let start = 0; start < bytes.length; start += 8192) {
    codes += String.fromCharCode.apply(null, bytes.subarray(start, start + 8192));
  }
  return codes;
}

export function count_lines(text) {
  let count = 0;
  for (let at = text.indexOf('\n'); at !== -1; at = text.indexOf('\n', at + 1)) {
    ++count;
  }
  return count;
}

// The end of the text's first `count` lines (after their line break).
export function first_lines_end(text, count) {
  let end = 0;
  for (let line = 0; line < count && end < text.length; ++line) {
    const at = text.indexOf('\n', end);
    end = at === -1 ? text.length : at + 1;
  }
  return end;
}

// The text from the start of its `limit`-th last line on.
export function last_lines(text, limit) {
  let at = text.length - 1;
  for (let seen = 0; at > 0; --at) {
    if (text.charCodeAt(at - 1) === 10 && ++seen === limit) {
      break;
    }
  }
  return text.slice(Math.max(at, 0));
}

// Characters a console would not show, or that change the order in which it shows the others
// (the controls of the writing direction: a right-to-left override shows a typed 1.0 as 0.1),
// shown as their code point, ⟨U+202E⟩, in the echo of a typed line (the programs write ASCII and
// name such characters in their messages themselves); tab and line break stay.
const unseen_characters = /[\u0000-\u0008\u000b-\u001f\u007f\u061c\u200b-\u200f\u202a-\u202e\u2060\u2066-\u2069]/g;
export function visible_controls(text) {
  return text.replace(unseen_characters, character =>
    '⟨U+' + character.charCodeAt(0).toString(16).toUpperCase().padStart(4, '0') + '⟩');
}

// The longest typed line the console shows whole; a longer one keeps its ends.
export const longest_shown_line = 10000;
const kept_end = 100;

// The console's piece for a typed line: `text` as shown, with its line break, and `whole`, the
// line as typed where it was shortened.
export function echo_of_typed_line(typed) {
  const line = visible_controls(typed);
  if (line.length <= longest_shown_line) {
    return { text: line + '\n', output: false };
  }
  const left_out = line.length - longest_shown_line;
  return { text: line.slice(0, longest_shown_line - kept_end) + texts.line_not_shown(left_out) +
                 line.slice(-kept_end) + '\n',
           output: false, whole: line };
}

// The end of the next chunk of `line` from `start`: at most `most` characters (UTF-8 needs up to
// three bytes for each), never none, and a pair of surrogates kept together where the chunk
// holds more than its first half.
export function chunk_end(line, start, most) {
  let end = Math.min(line.length, start + most);
  const code = line.charCodeAt(end - 1);
  if (end < line.length && end - 1 > start && code >= 0xd800 && code <= 0xdbff) {
    --end;
  }
  return end;
}

// A piece's text as the transcript has it: a shortened line whole.
export function whole_text_of(piece) {
  return piece.whole === undefined ? piece.text : piece.whole + '\n';
}

// The program's output `text` against the opening the console showed before the program ran,
// of which `ahead` is still to come: `shown` characters of the text stand in the console
// already, `ahead` is what of the opening is still to come after them, and `wrong` is how many
// characters of the opening shown the program did not write (they go, and the rest of its text
// takes their place).
export function meet_opening(ahead, text) {
  const most = Math.min(ahead.length, text.length);
  let shown = 0;
  while (shown < most && ahead.charCodeAt(shown) === text.charCodeAt(shown)) {
    ++shown;
  }
  const diverged = shown < most;
  return { shown, ahead: diverged ? '' : ahead.slice(shown), wrong: diverged ? ahead.length - shown : 0 };
}
