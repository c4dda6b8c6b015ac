// The sentences of theory beside the measured factor: a factor where the slope at the fixed
// point predicts one, and faster than linear convergence where that slope is 0 (Newton's step),
// never a "factor 0" beside a measured mean that is not 0.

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
