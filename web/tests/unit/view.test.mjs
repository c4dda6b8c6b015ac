// The cobweb's view: the one that follows the run, the one around a chosen step, and what a zoom
// or pan of the plot's pixels makes of a view.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { automatic_view, identity_transform, moved_by, pinched, pixel_of, scaled_about, transformed_view, view_around,
         zoom_step } from '../../page/plots/view.js';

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

test('a gesture\'s transform: what lies under the pointer, or between the fingers, stays there', () => {
  const shown_at = (transform, p) => ({ x: transform.k * p.x + transform.x, y: transform.k * p.y + transform.y });
  const plot_pixel_under = (transform, screen) => ({ x: (screen.x - transform.x) / transform.k,
                                                     y: (screen.y - transform.y) / transform.k });
  const start = { k: 1.5, x: -20, y: 30 };
  const pointer = { x: 200, y: 120 };
  const under = plot_pixel_under(start, pointer);
  for (const factor of [zoom_step, 1 / zoom_step, 4]) {
    const after = scaled_about(start, factor, pointer);
    close(after.k, start.k * factor, 'scaled by ' + factor);
    const now = shown_at(after, under);
    close(now.x, pointer.x, 'x stays under the pointer');
    close(now.y, pointer.y, 'y stays under the pointer');
  }
  assert.deepEqual(moved_by(start, 5, -7), { k: 1.5, x: -15, y: 23 }, 'a drag moves by its pixels');
  assert.deepEqual(scaled_about(identity_transform, 1, pointer), identity_transform, 'a factor of 1 changes nothing');

  const from = [{ x: 100, y: 100 }, { x: 140, y: 100 }];
  const to = [{ x: 90, y: 130 }, { x: 170, y: 130 }];
  const pinch = pinched(start, from, to);
  close(pinch.k, start.k * 2, 'fingers spread twice as far: twice as large');
  const middle = plot_pixel_under(start, { x: 120, y: 100 });
  const now = shown_at(pinch, middle);
  close(now.x, 130, 'what lay between the fingers moves with them (x)');
  close(now.y, 130, 'what lay between the fingers moves with them (y)');
});
