// A run's orbit past the steps the page lists: the printed lines and the steps it knows stop at
// the listed ones, the count of result lines goes on.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { count_result_lines, listed_steps_limit, new_orbit, record_result_line, steps_known }
  from '../../page/model/orbit.js';

test('the page knows the listed steps only, and counts every result line', () => {
  const orbit = new_orbit();
  for (let n = 0; n < listed_steps_limit + 5; ++n) {
    record_result_line(orbit, '0.200000 ');
  }
  count_result_lines(orbit, 1e6);
  assert.equal(orbit.printed.length, listed_steps_limit);
  assert.equal(steps_known(orbit), listed_steps_limit);
  assert.equal(orbit.result_lines, listed_steps_limit + 5 + 1e6);
});
