// The floats next door and where a typed decimal lies among them, as exact as the programs read.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { bits_of_float, float_of_bits, neighbour_bits, shortest_decimal } from '../../page/model/floats.js';
import { compare_decimals, exact_decimal_value, position_between } from '../../page/model/number_line.js';

test('the next float below and above, as nextafterf gives them', () => {
  const cases = [
    { value: 0.2, below: 0.199999988079071044921875, above: 0.2000000178813934326171875 },
    { value: 1, below: 0.99999994039535522, above: 1.00000011920928955 },
    { value: -1, below: -1.00000011920928955, above: -0.99999994039535522 },
    { value: 0, below: -1.401298464324817e-45, above: 1.401298464324817e-45 },
    { value: -0, below: -1.401298464324817e-45, above: 1.401298464324817e-45 },
    { value: Infinity, below: 3.4028234663852886e38, above: undefined },
    { value: -Infinity, below: undefined, above: -3.4028234663852886e38 },
    { value: 3.4028234663852886e38, below: 3.4028232635611926e38, above: Infinity },
    { value: NaN, below: undefined, above: undefined },
  ];
  for (const { value, below, above } of cases) {
    const bits = bits_of_float(Math.fround(value));
    const of = b => (b === undefined ? undefined : float_of_bits(b));
    assert.equal(of(neighbour_bits(bits, -1)), below === undefined ? undefined : Math.fround(below), 'below ' + value);
    assert.equal(of(neighbour_bits(bits, 1)), above === undefined ? undefined : Math.fround(above), 'above ' + value);
  }
  // The neighbours of 0.2's float, typed as their shortest decimals, read back as themselves.
  const point_two = bits_of_float(Math.fround(0.2));
  assert.deepEqual([-1, 1].map(d => shortest_decimal(neighbour_bits(point_two, d))), ['0.19999999', '0.20000002']);
});

test('a typed decimal placed exactly among floats', () => {
  const lower = '0.199999988079071044921875';
  const read = '0.20000000298023223876953125';
  const upper = '0.2000000178813934326171875';
  // 0.2 lies a quarter of the spacing below the float it is read as: 0.75 of the way up from lower.
  assert.equal(position_between('0.2', lower, read), 0.8);
  assert.equal(position_between(read, lower, upper), 0.5);
  assert.equal(position_between('2e-1', lower, read), 0.8);
  assert.equal(compare_decimals(exact_decimal_value('0.0200000002980232238769531250000001e1'),
                                exact_decimal_value(read)), 1, 'a hair above the float, however many digits');
  assert.equal(compare_decimals(exact_decimal_value('0.20000000298023223876953125'), exact_decimal_value('2.0000000298023223876953125E-1')), 0);
  assert.equal(compare_decimals(exact_decimal_value('-0.3'), exact_decimal_value('-0.2')), -1);
  for (const other of ['inf', 'nan', '0x1.8p1', 'abc', '', '.', '1e']) {
    assert.equal(position_between(other, lower, upper), null, other);
  }
  assert.equal(position_between('0.2', read, read), null, 'an empty interval');
});

test('the floats that are no number keep their sign, as the programs print them', () => {
  const cases = [[0x7fc00000, 'nan'], [0xffc00000, '-nan'], [0x7f800000, 'inf'], [0xff800000, '-inf'], [0x80000000, '-0']];
  for (const [bits, text] of cases) {
    assert.equal(shortest_decimal(bits), text, bits.toString(16));
  }
});
