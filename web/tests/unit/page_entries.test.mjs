// Each program of the list (programs.cmake) that the page offers, each with a page_entry.js, has a
// page entry whose numbers agree with its own curve: the fixed point is a fixed point of the
// curve, and the slope that the page sets beside the measured factor is |f′(x*)|, here a central
// difference of the curve. Its title is the program's own title line in the page's typography.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { read_program_list } from './program_list.mjs';

const root = new URL('../../../', import.meta.url);
const entries = read_program_list(readFileSync(new URL('programs.cmake', root), 'utf8'));
const names = entries.map(entry => entry.name);
const page_names = names.filter(name => existsSync(new URL(`${name}/page_entry.js`, root)));

// The page writes its titles as German is printed (ß, a minus sign); the programs write plain
// ASCII (ss, -).
function ascii_spelling(text) {
  const spelled = { 'ß': 'ss', 'ä': 'ae', 'ö': 'oe', 'ü': 'ue', 'Ä': 'Ae', 'Ö': 'Oe', 'Ü': 'Ue', '−': '-' };
  return text.replace(/[ßäöüÄÖÜ−]/g, character => spelled[character]);
}

test('the list of programs is read as CMake reads it', () => {
  const cases = [
    { why: 'an entry on one line', text: 'program(one TITLE "a x = 1" SAMPLE 1 2)',
      want: [{ name: 'one', TITLE: ['a x = 1'], SAMPLE: ['1', '2'] }] },
    { why: 'comments, a # and a ) inside a quoted word', text: '# program(gone)\nprogram(two # note\n' +
      '  TITLE "x = (a#b)" # more\n  FIGURES)\n',
      want: [{ name: 'two', TITLE: ['x = (a#b)'], FIGURES: [] }] },
    { why: 'a quoted \\" inside a word, and two entries', text: 'program(a TITLE "say \\"x\\"")\nprogram(b)',
      want: [{ name: 'a', TITLE: ['say "x"'] }, { name: 'b' }] },
  ];
  for (const { why, text, want } of cases) {
    assert.deepEqual(read_program_list(text), want, why);
  }
});

test('the list of programs names at least the two programs', () => {
  assert.deepEqual(names.slice(0, 2), ['attractor', 'repeller']);
});

test('the page offers the two programs', () => {
  assert.deepEqual(page_names.slice(0, 2), ['attractor', 'repeller']);
});

for (const name of page_names) {
  test(`${name}: its curve holds its fixed point, and its slope is |f′| there`, async () => {
    const { default: entry } = await import(new URL(`${name}/page_entry.js`, root));
    if (entry.typed_function === true) {
      // Curve, fixed point and slope follow from the g(x) typed (typed_function.test.mjs).
      for (const field of ['title', 'short_title', 'after_infinite_start']) {
        assert.equal(typeof entry[field], 'string', field);
      }
      return;
    }
    for (const field of ['title', 'short_title', 'curve_name', 'fixed_point_text', 'after_infinite_start',
      'slope_text']) {
      assert.equal(typeof entry[field], 'string', field);
    }
    const x = entry.fixed_point;
    assert.ok(Math.abs(entry.curve(x) - x) <= 1e-12 * Math.max(1, Math.abs(x)), 'f(x*) = x*');
    const h = 1e-6;
    const slope = Math.abs((entry.curve(x + h) - entry.curve(x - h)) / (2 * h));
    assert.ok(Math.abs(slope - entry.slope) <= 1e-6 * Math.max(1, entry.slope), `|f′(x*)| ${slope}`);
    assert.ok(entry.factor_window[0] < entry.factor_window[1]);
  });

  test(`${name}: the page's title is the program's title line`, async () => {
    const { default: entry } = await import(new URL(`${name}/page_entry.js`, root));
    const [title] = entries.find(listed => listed.name === name).TITLE;
    assert.equal(ascii_spelling(entry.title), title);
  });
}
