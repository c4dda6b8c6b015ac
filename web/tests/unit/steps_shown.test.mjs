// Choosing a step: a step ahead of the drawing is drawn up to it, one behind keeps the drawing,
// one the run does not have changes nothing.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { after_choosing } from '../../page/model/steps_shown.js';

test('choosing a step draws up to it', () => {
  const cases = [
    { why: 'ahead of the drawing', drawn: 2, step: 7, known: 10, shown: { selected: 7, drawn: 7 } },
    { why: 'behind the drawing', drawn: 9, step: 3, known: 10, shown: { selected: 3, drawn: 9 } },
    { why: 'the start value', drawn: 0, step: 0, known: 0, shown: { selected: 0, drawn: 0 } },
    { why: 'the last known step', drawn: 0, step: 10, known: 10, shown: { selected: 10, drawn: 10 } },
    { why: 'past the known steps', drawn: 0, step: 11, known: 10, shown: null },
    { why: 'before the start', drawn: 0, step: -1, known: 10, shown: null },
    { why: 'no step at all (a row without a number)', drawn: 0, step: NaN, known: 10, shown: null },
  ];
  for (const { why, drawn, step, known, shown } of cases) {
    assert.deepEqual(after_choosing({ drawn }, step, known), shown, why);
  }
});
