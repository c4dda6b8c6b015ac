// The cobweb's view: the one that follows the run, the one around a chosen step, and what a zoom
// or pan of the plot's pixels makes of a view.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { automatic_view, pixel_of, transformed_view, view_around } from '../../page/plots/view.js';

const box = { left: 84, top: 16, size: 420 };
const close = (actual, expected, why) =>
  assert.ok(Math.abs(actual - expected) <= 1e-12 * Math.max(1, Math.abs(expected)), why + ': ' + actual + ' for ' + expected);

test('the view that follows the run holds every finite value inside the square', () => {
  const cases = [
    { why: 'the attractor from 1', values: [1, 0.54, 0.86, 0.65] },
    { why: 'overflow left out', values: [1, 9, 97, Infinity] },
    { why: 'one value: widened, not empty', values: [0.2] },
    { why: 'nothing finite', values: [NaN] },
  ];
  for (const { why, values } of cases) {
    const view = automatic_view(values);
    assert.ok(view.span > 0, why + ': a span');
    const to = pixel_of(view, box);
    for (const value of values.filter(Number.isFinite)) {
      assert.ok(to.x(value) > box.left && to.x(value) < box.left + box.size, why + ': ' + value + ' inside');
    }
  }
});

test('the view around the two-cycle tells its two floats apart', () => {
  const lower = 0.73908507823944091796875;
  const upper = 0.73908519744873046875;
  const view = view_around([upper, lower, upper, lower]);
  const to = pixel_of(view, box);
  assert.ok(to.x(upper) - to.x(lower) > box.size / 4, 'the floats lie ' + (to.x(upper) - to.x(lower)) + ' pixels apart');
  assert.equal(view_around([NaN, Infinity]), null);
});

test('a zoom or pan of the pixels moves the view as the plot shows it', () => {
  const view = { x_low: 0, y_low: 0, span: 1 };
  const centre = box.left + box.size / 2;
  const cases = [
    { why: 'no transform', transform: { k: 1, x: 0, y: 0 }, expected: view },
    { why: 'twice as large about the centre', transform: { k: 2, x: -centre, y: -(box.top + box.size / 2) },
      expected: { x_low: 0.25, y_low: 0.25, span: 0.5 } },
    { why: 'dragged a whole square to the right: the values to the left come into view',
      transform: { k: 1, x: box.size, y: 0 }, expected: { x_low: -1, y_low: 0, span: 1 } },
    { why: 'dragged down: the values above', transform: { k: 1, x: 0, y: box.size / 2 }, expected: { x_low: 0, y_low: 0.5, span: 1 } },
  ];
  for (const { why, transform, expected } of cases) {
    const seen = transformed_view(view, transform, box);
    for (const key of ['x_low', 'y_low', 'span']) {
      close(seen[key], expected[key], why + ', ' + key);
    }
  }
});
