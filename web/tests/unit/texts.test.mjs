// The sentences of theory beside the measured factor: a factor where the slope at the fixed
// point predicts one, and faster than linear convergence where that slope is 0 (Newton's step),
// never a "factor 0" beside a measured mean that is not 0; an overflow predicted with the
// program's own fixed point and slope.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { texts } from '../../page/words/texts.js';
import { run_description, start_value_name } from '../../page/words/run_description.js';
import { new_orbit } from '../../page/model/orbit.js';
import { orbit_of } from './orbits.mjs';

test('theory predicts a factor, or faster than linear convergence for a slope of 0', () => {
  const cases = [
    { why: 'the attractor', slope: 0.6736120291832148, slope_text: 'sin(0.739085…) = 0.673612',
      says: 'den Faktor |f′(x*)| = sin(0.739085…) = 0.673612 voraus.', never: 'schneller' },
    { why: 'the repeller', slope: 11, slope_text: '11', says: '|f′(x*)| = 11 voraus.', never: 'schneller' },
    { why: 'a slope of 0', slope: 0, slope_text: '0', says: 'schneller als linear, der Faktor je Schritt fällt gegen 0',
      never: 'den Faktor' },
  ];
  for (const { why, slope, slope_text, says, never } of cases) {
    const sentence = texts.theory(slope, slope_text);
    assert.ok(sentence.includes(says), `${why}: ${sentence}`);
    assert.ok(!sentence.includes(never), `${why}: ${sentence}`);
  }
});

test('the predicted overflow names the program\'s own fixed point and slope', () => {
  const cases = [
    { why: 'the repeller', program: { fixed_point_text: '0.2', slope_text: '11' },
      says: ['Startabstand 3.0e-9 zu 0.2,', 'je Schritt 11-mal so groß', '(log(3.40·10³⁸ / 3.0e-9) / log 11 = 36.42)',
             'Schritt 37'] },
    { why: 'another repelling step', program: { fixed_point_text: '0.5', slope_text: '3' },
      says: ['Startabstand 3.0e-9 zu 0.5,', 'je Schritt 3-mal so groß', '/ log 3 = 36.42)'] },
  ];
  for (const { why, program, says } of cases) {
    const sentence = texts.predicted_overflow(program, { largest: '3.40·10³⁸', distance: '3.0e-9', quotient: '36.42' }, 37);
    for (const part of says) {
      assert.ok(sentence.includes(part), `${why}: "${part}" in ${sentence}`);
    }
  }
});

test('the typed start value beside the float read: exact, or on which side the float lies', () => {
  const cases = [
    { side: 0, says: 'Getippt: 0.5, genau ein Float.' },
    { side: 1, says: 'Getippt: 0.5, gelesen als der nächste Float darunter.' },
    { side: -1, says: 'Getippt: 0.5, gelesen als der nächste Float darüber.' },
  ];
  for (const { side, says } of cases) {
    assert.equal(texts.typed_read_as('0.5', side), says, `side ${side}`);
  }
});

test('a run in words: its title, and its start value once read', () => {
  const title = 'Die Iteration x = cos(x)';
  assert.equal(run_description({ title, orbit: new_orbit() }), texts.run_started(title));
  assert.equal(run_description({ title, orbit: orbit_of([0.1, 0.99500417]) }),
               'Die Iteration x = cos(x), Startwert 0.1, 1 Schritt', 'the float read as its shortest decimal');
  assert.equal(start_value_name({ orbit: orbit_of([0.19999999, 0.19999987]) }), '0.19999999');
  assert.equal(start_value_name({ orbit: new_orbit() }), '?', 'none read yet');
});

test('counts are written as German writes them, thousands grouped by points', () => {
  const cases = [
    [1, '[… 1 Zeile hier'], [999, '[… 999 Zeilen'], [1000, '[… 1.000 Zeilen'], [2147483646, '[… 2.147.483.646 Zeilen']];
  for (const [count, begins] of cases) {
    assert.ok(texts.lines_left_out(count).startsWith(begins), texts.lines_left_out(count));
  }
  assert.ok(texts.line_not_shown(1048576).includes('[1.048.576 Zeichen hier nicht gezeigt]'));
  assert.ok(texts.held_paste(10485760).startsWith('10.485.760 eingefügte Zeichen'));
});
