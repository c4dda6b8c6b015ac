// A step typed as g(x): what the page draws of it follows from the run, never from evaluating
// the text. The fixed point is where the floats come to rest; a run that does not rest has none.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fixed_point_of_orbit, function_lines, program_with_typed_function } from '../../page/model/typed_function.js';
import { distance_of_step } from '../../page/model/orbit.js';
import { orbit_of } from './orbits.mjs';

const entry = { title: 'eigene Iteration x = g(x)', short_title: 'eigene', typed_function: true };

test('the fixed point is the float the run rests on, the middle of a two-cycle, or none', () => {
  const cases = [
    { why: 'Newton for √2 rests on one float', values: [1, 1.5, 1.4166666, 1.4142157, 1.4142135, 1.4142135],
      value: Math.fround(1.4142135), text: '1.4142135' },
    { why: 'two floats in turn: their middle', values: [0.5, 1, 1 + 2 ** -23, 1, 1 + 2 ** -23],
      value: 1 + 2 ** -24, text: '1.00000006' },
    { why: 'a run still moving has none', values: [0.3, 0.84, 0.5376, 0.99434495], value: null },
  ];
  for (const { why, values, value, text } of cases) {
    const found = fixed_point_of_orbit(orbit_of(values));
    assert.deepEqual(found === null ? null : found.value, value, why);
    if (value !== null) {
      assert.equal(found.text, text, why);
    }
  }
});

test('the program of a typed g: its text names the curve, the program\'s floats draw it, no fixed point no distance', () => {
  const curve_calls = [];
  const curve = x => { curve_calls.push(x); return x / 2 + 1 / x; };
  const resting = program_with_typed_function(entry, ['x/2 + 1/x', '1', '5'],
                                              orbit_of([1, 1.5, 1.4166666, 1.4142157, 1.4142135, 1.4142135]), curve);
  assert.equal(resting.curve_name, 'y = g(x) = x/2 + 1/x');
  assert.equal(resting.curve(2), 1.5);
  assert.deepEqual(curve_calls, [2], 'the curve is the program\'s, called as given');
  assert.equal(resting.fixed_point, Math.fround(1.4142135));
  assert.equal(resting.slope, null, 'no slope the page could know');
  const [low] = resting.factor_window;
  assert.ok(low > 0 && low < 1e-5, 'the factor is measured above the spacing of the floats: ' + low);

  const moving = program_with_typed_function(entry, ['4*x*(1 - x)'], orbit_of([0.3, 0.84, 0.5376]), curve);
  assert.equal(moving.fixed_point, null);
  assert.equal(distance_of_step(orbit_of([0.3, 0.84]), 1, moving.fixed_point), undefined,
               'no fixed point: no distance (not the distance to 0)');
  assert.equal(program_with_typed_function(entry, [], orbit_of([1]), curve).curve_name, 'y = g(x) = ',
               'before g is typed');
});

test('only a program that reads g(x) reads a whole line first', () => {
  assert.equal(function_lines(entry), 1);
  assert.equal(function_lines({ title: 'anziehender Fixpunkt x = cos(x)' }), 0);
  assert.equal(function_lines(undefined), 0);
});
