// The sentences of theory beside the measured factor: a factor where the slope at the fixed
// point predicts one, and faster than linear convergence where that slope is 0 (Newton's step),
// never a "factor 0" beside a measured mean that is not 0; an overflow predicted with the
// program's own fixed point and slope.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { texts } from '../../page/texts.js';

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
      says: ['Startabstand 3.0e-9 zu 0.2,', 'je Schritt 11-mal so groß', '/ log 11 = 36.42)', 'Schritt 37'] },
    { why: 'another repelling step', program: { fixed_point_text: '0.5', slope_text: '3' },
      says: ['Startabstand 3.0e-9 zu 0.5,', 'je Schritt 3-mal so groß', '/ log 3 = 36.42)'] },
  ];
  for (const { why, program, says } of cases) {
    const sentence = texts.predicted_overflow(program, '3.0e-9', '36.42', 37);
    for (const part of says) {
      assert.ok(sentence.includes(part), `${why}: "${part}" in ${sentence}`);
    }
  }
});
