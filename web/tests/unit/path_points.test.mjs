// What the plots draw of a run, before any pixel: the path never shows a value past the step
// drawn, the chosen step is marked once drawn (the last step drawn included), the distance ring
// sits on the chosen step, and the view around a step frames its values.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chosen_distance, chosen_step_marks, path_corners, values_around_step }
  from '../../page/plots/path_points.js';
import { view_around } from '../../page/plots/view.js';
import { value_of_step } from '../../page/model/orbit.js';
import { orbit_of } from './orbits.mjs';

const repeller = orbit_of([1, 9, 97, 1065, Infinity, Infinity]);
const attractor = orbit_of([1, 0.5403023, 0.85755324, 0.65428978, 0.79348036]);

test('the path reaches the step drawn and never shows a value past it', () => {
  const cases = [
    { why: 'nothing stepped yet: the start value alone', orbit: attractor, drawn: 0, corners: 1, last: 0 },
    { why: 'two steps: up to the curve and across, twice', orbit: attractor, drawn: 2, corners: 5, last: 2 },
    { why: 'the whole run', orbit: attractor, drawn: 4, corners: 9, last: 4 },
    { why: 'stops at the last finite value before an overflow', orbit: repeller, drawn: 5, corners: 7, last: 3 },
  ];
  for (const { why, orbit, drawn, corners, last } of cases) {
    const path = path_corners(orbit, drawn);
    assert.equal(path.corners.length, corners, why);
    assert.equal(path.last_finite, last, why);
    const shown = new Set(Array.from({ length: drawn + 1 }, (_, n) => value_of_step(orbit, n)));
    for (const corner of path.corners) {
      assert.ok(shown.has(corner[0]) && shown.has(corner[1]), `${why}: ${corner} is a drawn step's value`);
    }
    assert.deepEqual(path.corners.at(-1), [value_of_step(orbit, last), value_of_step(orbit, last)],
                     `${why}: ends on the diagonal at the last step drawn`);
  }
  assert.equal(path_corners(orbit_of([NaN, NaN]), 1).last_finite, null, 'no path from nan');
});

test('the chosen step is marked once it is drawn', () => {
  const cases = [
    { why: 'the last step drawn', selected: 3, drawn: 3, marked: true },
    { why: 'a step before the last drawn', selected: 1, drawn: 3, marked: true },
    { why: 'a step not drawn yet', selected: 4, drawn: 3, marked: false },
    { why: 'nothing chosen', selected: null, drawn: 3, marked: false },
  ];
  for (const { why, selected, drawn, marked } of cases) {
    const marks = chosen_step_marks(attractor, selected, drawn);
    assert.equal(marks !== null, marked, why);
    if (marked) {
      const x = value_of_step(attractor, selected);
      const before = value_of_step(attractor, selected - 1);
      assert.equal(marks.point, x, why);
      assert.deepEqual(marks.segment, [[before, before], [before, x], [x, x]], why);
    }
  }
  assert.deepEqual(chosen_step_marks(attractor, 0, 0), { point: 1, segment: null }, 'the start value: no segment');
  assert.equal(chosen_step_marks(repeller, 4, 5), null, 'an overflowed step: no point');
});

test('the distance ring sits on the chosen step', () => {
  const distances = [0.26, 0.2, 0.12, 0, Infinity];
  assert.deepEqual(chosen_distance(distances, 2), { step: 2, distance: 0.12 });
  assert.deepEqual(chosen_distance(distances, 0), { step: 0, distance: 0.26 });
  for (const selected of [null, 3, 4, 5]) {
    assert.equal(chosen_distance(distances, selected), null, `step ${selected}: nothing to draw`);
  }
});

test('the view around a step frames the values of the steps beside it, apart', () => {
  const cases = [
    { why: 'the middle of a run', orbit: attractor, step: 2, drawn: 4, steps: [0, 1, 2, 3, 4] },
    { why: 'the start value', orbit: attractor, step: 0, drawn: 4, steps: [0, 1, 2] },
    { why: 'as far as drawn', orbit: attractor, step: 2, drawn: 2, steps: [0, 1, 2] },
    { why: 'the two-cycle', orbit: orbit_of([0.73908507823944091796875, 0.73908519744873046875,
                                           0.73908507823944091796875]), step: 1, drawn: 2, steps: [0, 1, 2] },
  ];
  for (const { why, orbit, step, drawn, steps } of cases) {
    const values = values_around_step(orbit, step, drawn);
    assert.deepEqual(values, steps.map(n => value_of_step(orbit, n)), why);
    const view = view_around(values);
    const low = Math.min(...values);
    const high = Math.max(...values);
    // Inside with a margin of at least a tenth of the spread on either side.
    const margin = (high - low) / 10;
    assert.ok(view.x_low < low - margin && view.x_low + view.span > high + margin, `${why}: x inside`);
    assert.ok(view.y_low < low - margin && view.y_low + view.span > high + margin, `${why}: y inside`);
  }
});
