// Two runs side by side: what may be kept, when a kept run stays, and the address of both.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { compared_run, kept_after_keeping, kept_after_new_run, page_fragment }
  from '../../page/model/comparison.js';
import { new_orbit } from '../../page/model/orbit.js';
import { orbit_of } from './orbits.mjs';

const run = (name, typed, orbit) => ({ name, typed, orbit });
const names = ['attractor', 'repeller'];
const from_02 = run('repeller', ['0.2', '40'], orbit_of([0.2, 0.2]));
const below = run('repeller', ['0.19999999', '40'], orbit_of([0.19999999, 0.19999987]));
const no_start = run('repeller', ['0,5'], new_orbit());
const cosine = run('attractor', ['1', '5'], orbit_of([1, 0.5403023]));

test('keeping a run: only one with a start value', () => {
  const cases = [
    { why: 'a run with a start value is kept', state: { run: from_02, kept: null }, kept: from_02 },
    { why: 'a run that read no start value is not', state: { run: no_start, kept: null }, kept: null },
    { why: 'nor does it replace the kept one', state: { run: no_start, kept: from_02 }, kept: from_02 },
    { why: 'a later run replaces the kept one', state: { run: below, kept: from_02 }, kept: below },
  ];
  for (const { why, state, kept } of cases) {
    assert.equal(kept_after_keeping(state), kept, why);
  }
});

test('a kept run stays beside later runs of its program only', () => {
  assert.equal(kept_after_new_run({ kept: from_02 }, below), from_02, 'the same program');
  assert.equal(kept_after_new_run({ kept: from_02 }, cosine), null, 'the other program');
  assert.equal(kept_after_new_run({ kept: null }, below), null, 'nothing kept');
});

test('the run compared with, and the address of both', () => {
  const cases = [
    { why: 'a kept run beside a later one', compared: from_02, fragment: 'repeller/0.2/40/repeller/0.19999999/40',
      state: { run: below, typed: below.typed, kept: from_02, kept_typed: from_02.typed } },
    { why: 'the kept run is the one shown', compared: null, fragment: 'repeller/0.2/40',
      state: { run: from_02, typed: from_02.typed, kept: from_02, kept_typed: [] } },
    { why: 'nothing kept', compared: null, fragment: 'attractor/1/5',
      state: { run: cosine, typed: cosine.typed, kept: null, kept_typed: [] } },
  ];
  for (const { why, state, compared, fragment } of cases) {
    assert.equal(compared_run(state), compared, why);
    assert.equal(page_fragment(state, names), fragment, why);
  }
});
