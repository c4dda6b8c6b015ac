// Tick values and labels as a textbook writes them: the decimals the spacing needs, a·10ᵏ for
// numbers too large or too small for plain decimals, 10ᵏ on the logarithmic axis, which spans at least two decades.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fitting_ticks, format_distance, linear_ticks, power_of_ten_label, power_ticks, tick_labeller }
  from '../../page/plots/axes.js';
import { distance_decades } from '../../page/plots/distance.js';

test('linear ticks: nice values, each label with the decimals its spacing needs', () => {
  const cases = [
    { why: 'the unit interval', low: 0, high: 1, labels: ['0.0', '0.2', '0.4', '0.6', '0.8', '1.0'] },
    { why: 'the repeller from 1', low: -3, high: 1100, labels: ['0', '200', '400', '600', '800', '1000'] },
    { why: 'the two-cycle up close', low: 0.73908502, high: 0.73908526,
      labels: ['0.73908505', '0.73908510', '0.73908515', '0.73908520', '0.73908525'] },
    { why: 'negative values with a typographic minus', low: -1, high: 0, labels: ['−1.0', '−0.8', '−0.6', '−0.4', '−0.2', '0.0'] },
    { why: 'towards the largest float', low: 0, high: 3e38,
      labels: ['0', '5·10³⁷', '1.0·10³⁸', '1.5·10³⁸', '2.0·10³⁸', '2.5·10³⁸', '3.0·10³⁸'] },
    { why: 'large negative values', low: -2e7, high: -1e7, labels: ['−2.0·10⁷', '−1.8·10⁷', '−1.6·10⁷', '−1.4·10⁷', '−1.2·10⁷', '−1.0·10⁷'] },
    { why: 'tiny values around zero', low: -3e-10, high: 3e-10, labels: ['−3·10⁻¹⁰', '−2·10⁻¹⁰', '−1·10⁻¹⁰', '0', '1·10⁻¹⁰', '2·10⁻¹⁰', '3·10⁻¹⁰'] },
  ];
  for (const { why, low, high, labels } of cases) {
    const ticks = linear_ticks(low, high, 5);
    assert.deepEqual(ticks.map(tick => tick.label), labels, why);
    assert.ok(ticks.every(tick => tick.value >= low && tick.value <= high), why + ': inside the domain');
  }
});

test('no label in a calculator\'s form, and neighbouring labels always differ', () => {
  for (let exponent = -40; exponent <= 38; exponent += 3) {
    for (const [low, high] of [[0, 3 * 10 ** exponent], [10 ** exponent, 1.0001 * 10 ** exponent]]) {
      const labels = linear_ticks(low, high, 5).map(tick => tick.label);
      assert.ok(labels.every(label => !/e[+-]?[0-9]/.test(label)), labels.join(' '));
      assert.equal(new Set(labels).size, labels.length, labels.join(' '));
    }
  }
  assert.equal(tick_labeller(0, 1, 5)(1e-17), '0.0', 'a sum\'s remainder near zero is zero');
});

test('powers of ten as 10ᵏ, at most about the count asked for', () => {
  assert.deepEqual([-8, -1, 0, 1, 2, 32].map(power_of_ten_label), ['10⁻⁸', '10⁻¹', '1', '10', '10²', '10³²']);
  assert.deepEqual(power_ticks(-9, 0, 8).map(tick => tick.label), ['10⁻⁹', '10⁻⁷', '10⁻⁵', '10⁻³', '10⁻¹']);
  assert.deepEqual(power_ticks(-2, 1, 8).map(tick => tick.value), [0.01, 0.1, 1, 10]);
});

test('ticks with wide labels are fewer, so that their labels fit side by side', () => {
  // The page's square (420), and the presentation's narrow one beside wide y labels (176).
  for (const [low, high, room, least] of [[0, 1.5e33, 420, 2], [-2e7, 3e7, 420, 2], [0.73908502, 0.73908526, 420, 2],
                                          [0, 1, 420, 2], [0.9999995, 1.0000005, 176, 1], [0.73908502, 0.73908526, 176, 1]]) {
    const ticks = fitting_ticks(low, high, 5, room, 9);
    assert.ok(ticks.length >= least, low + '..' + high + ': ' + ticks.length + ' ticks');
    const width = ticks.reduce((sum, tick) => sum + (tick.label.length + 2) * 9, 0);
    assert.ok(width <= room, low + '..' + high + ': labels ' + ticks.map(tick => tick.label).join(' ') + ' take ' + width);
  }
});

test('a distance in a sentence: three digits, a·10ᵏ beyond the plain range', () => {
  const cases = [[2.9802322387695312e-9, '2.98·10⁻⁹'], [0.8, '0.800'], [1.19e-8, '1.19·10⁻⁸'], [3e38, '3.00·10³⁸'],
                 [0.001, '0.00100'], [123456, '123000']];
  for (const [value, text] of cases) {
    assert.equal(format_distance(value), text, String(value));
  }
});

test('the distance axis spans the distances drawn, at least two decades', () => {
  const cases = [
    { why: 'no distance yet', distances: [], decades: { low: -9, high: 0 } },
    { why: 'a spread of many decades', distances: [3e-8, 0.5, 2e3], decades: { low: -8, high: 4 } },
    { why: 'one distance', distances: [0.05], decades: { low: -3, high: 0 } },
    { why: 'zero, infinity and a step not known left out', distances: [0, Infinity, undefined, 4e-3, 2e-2],
      decades: { low: -3, high: -1 } },
    { why: 'a double near its largest: the top stays a number', distances: [3e-9, 1.7e308],
      decades: { low: -9, high: 308 } },
  ];
  for (const { why, distances, decades } of cases) {
    const found = distance_decades(distances);
    assert.ok(Number.isFinite(Math.pow(10, found.high)), why + ': the top of the axis is finite');
    assert.deepEqual(found, decades, why);
    assert.ok(found.high - found.low >= 2, why + ': at least two decades');
  }
});
