// The page's state and its transitions: what a new run keeps, where the drawing stops, what the
// play button and the step keys do, what choosing a step ahead does, what may be kept, and that
// no transition writes to the state it is given.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chosen_after_move, comparison_ended, drawn_to_end, frame_passed, initial_state, line_typed, link_opened, play_toggled,
         presentation_set, presented_plot_switched, run_kept, run_started, step_chosen, stepped }
  from '../../page/model/page_state.js';
import { new_orbit } from '../../page/model/orbit.js';
import { orbit_of } from './orbits.mjs';
import { run_finished } from '../../page/model/state.js';

const run = (name, orbit) => ({ name, orbit });
const from_02 = run('repeller', orbit_of([0.2, 0.2]));
const below = run('repeller', orbit_of([0.19999999, 0.19999987]));
const no_start = run('repeller', new_orbit());
const cosine = run('attractor', orbit_of([1, 0.5403023]));

// A state of the page with the fields given, frozen so that a transition that writes to it fails.
const state_with = fields => Object.freeze({ ...initial_state, ...fields });

test('a new run is drawn from its start; a kept run stays beside runs of its program', () => {
  const cases = [
    { why: 'the kept run was the one shown: its typed lines go with it',
      state: { run: from_02, typed: ['0.2', '40'], kept: from_02, drawn: 9, selected: 3, playing: false },
      started: below, kept: from_02, kept_typed: ['0.2', '40'] },
    { why: 'a kept run beside a later one stays, with its own lines',
      state: { run: below, typed: ['0.19999999', '40'], kept: from_02, kept_typed: ['0.2', '40'] },
      started: below, kept: from_02, kept_typed: ['0.2', '40'] },
    { why: 'a run of the other program ends the comparison',
      state: { run: below, typed: ['1'], kept: from_02, kept_typed: ['0.2', '40'] },
      started: cosine, kept: null, kept_typed: [] },
  ];
  for (const { why, state, started, kept, kept_typed } of cases) {
    const next = run_started(state_with(state), started);
    assert.deepEqual(next, { ...initial_state, run: started, kept, kept_typed }, why);
  }
});

test('a typed line is added to the run shown, the old state untouched', () => {
  const state = state_with({ run: below, typed: Object.freeze(['0.1']) });
  assert.deepEqual(line_typed(state, '40').typed, ['0.1', '40']);
  assert.deepEqual(state.typed, ['0.1']);
});

test('a frame draws the steps due and stops at the end of a finished run only', () => {
  const cases = [
    { why: 'the first step at once', state: { drawn: 0, last_step_time: 0 }, now: 16, known: 5, finished: false,
      next: { drawn: 1, last_step_time: 16, playing: true } },
    { why: 'not before the step is due', state: { drawn: 1, last_step_time: 16 }, now: 100, known: 5, finished: false,
      next: { drawn: 1, last_step_time: 16, playing: true } },
    { why: 'the last step of a finished run stops the drawing', state: { drawn: 4, last_step_time: 16 }, now: 400,
      known: 5, finished: true, next: { drawn: 5, last_step_time: 400, playing: false } },
    { why: 'a run still running may have more steps to come', state: { drawn: 4, last_step_time: 16 }, now: 400,
      known: 5, finished: false, next: { drawn: 5, last_step_time: 400, playing: true } },
    { why: 'never past the known steps', state: { drawn: 0, last_step_time: 16 }, now: 1e9, known: 1000,
      finished: false, next: { drawn: 1000, last_step_time: 1e9, playing: true } },
    { why: 'a run finished with no step does not stop the drawing', state: { drawn: 0, last_step_time: 0 },
      now: 16, known: 0, finished: true, next: { drawn: 0, last_step_time: 0, playing: true } },
    { why: 'paused: nothing changes', state: { drawn: 1, last_step_time: 16, playing: false }, now: 9999, known: 5,
      finished: false, next: { drawn: 1, last_step_time: 16, playing: false } },
  ];
  for (const { why, state, now, known, finished, next } of cases) {
    const { drawn, last_step_time, playing } = frame_passed(state_with({ run: below, ...state }), now, known, finished);
    assert.deepEqual({ drawn, last_step_time, playing }, next, why);
  }
  const unchanged = state_with({ run: below, drawn: 3, last_step_time: 16 });
  assert.equal(frame_passed(unchanged, 20, 5, false), unchanged, 'a frame that draws nothing leaves the same state');
});

test('stepping by hand pauses and stays between the start value and the last known step', () => {
  const cases = [
    { why: 'one step on', drawn: 3, steps: 1, known: 5, next: 4 },
    { why: 'not past the last known step', drawn: 5, steps: 1, known: 5, next: 5 },
    { why: 'one step back', drawn: 3, steps: -1, known: 5, next: 2 },
    { why: 'not before the start value', drawn: 0, steps: -1, known: 5, next: 0 },
    { why: 'a page back from near the start', drawn: 4, steps: -10, known: 50, next: 0 },
  ];
  for (const { why, drawn, steps, known, next } of cases) {
    const after = stepped(state_with({ drawn, playing: true }), steps, known);
    assert.deepEqual([after.drawn, after.playing], [next, false], why);
  }
  const to_end = drawn_to_end(state_with({ drawn: 2, playing: true }), 40);
  assert.deepEqual([to_end.drawn, to_end.playing], [40, false], 'to the end');
});

test('the play button pauses while drawing, and plays again from the start once all is drawn', () => {
  const cases = [
    { why: 'drawing: pauses', state: { drawn: 2, playing: true }, known: 5, finished: true,
      next: { drawn: 2, playing: false } },
    { why: 'paused: plays on from the step drawn', state: { drawn: 2, playing: false }, known: 5, finished: true,
      next: { drawn: 2, playing: true } },
    { why: 'a finished run (ended, or at its pause) drawn whole: from the start', state: { drawn: 5, playing: false }, known: 5, finished: true,
      next: { drawn: 0, playing: true } },
    { why: 'a run still running, drawn so far: waits for its next steps', state: { drawn: 5, playing: false }, known: 5,
      finished: false, next: { drawn: 5, playing: true } },
  ];
  for (const { why, state, known, finished, next } of cases) {
    const after = play_toggled(state_with({ ...state, last_step_time: 99 }), known, finished);
    assert.deepEqual({ drawn: after.drawn, playing: after.playing }, next, why);
    if (after.playing) {
      assert.equal(after.last_step_time, 0, why + ': the next step at once');
    }
  }
});

test('choosing a step draws up to it; a step the run does not have changes nothing', () => {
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
    const state = state_with({ drawn, selected: 1 });
    const after = step_chosen(state, step, known);
    if (shown === null) {
      assert.equal(after, state, why);
    } else {
      assert.deepEqual({ selected: after.selected, drawn: after.drawn }, shown, why);
    }
  }
});

test('a key in the table chooses a row within it', () => {
  const cases = [
    { why: '↓ from the start value', selected: null, move: 1, rows: 5, chosen: 1 },
    { why: '↓ on the last row', selected: 4, move: 1, rows: 5, chosen: 4 },
    { why: 'PageUp near the top', selected: 3, move: -10, rows: 50, chosen: 0 },
    { why: 'PageDown near the end', selected: 45, move: 10, rows: 50, chosen: 49 },
  ];
  for (const { why, selected, move, rows, chosen } of cases) {
    assert.equal(chosen_after_move(selected, move, rows), chosen, why);
  }
});

test('keeping a run, ending the comparison, and opening a link', () => {
  const shown = state_with({ run: from_02, typed: ['0.2', '40'] });
  const kept = run_kept(shown);
  assert.deepEqual([kept.kept, kept.kept_typed], [from_02, ['0.2', '40']], 'the run shown is kept');
  const ended = comparison_ended(kept);
  assert.deepEqual([ended.kept, ended.kept_typed], [null, []], 'the comparison ends');
  const later = run_kept(state_with({ run: below, typed: ['0.19999999'], kept: from_02, kept_typed: ['0.2', '40'] }));
  assert.deepEqual([later.kept, later.kept_typed], [below, ['0.19999999']], 'a later run takes the kept one\'s place');
  for (const kept_before of [null, from_02]) {
    const without_start = state_with({ run: no_start, typed: ['0,5'], kept: kept_before });
    assert.equal(run_kept(without_start), without_start, 'a run that read no start value is not kept');
  }
  const opened = link_opened(state_with({ run: below, kept: from_02, kept_typed: ['0.2', '40'] }));
  assert.deepEqual([opened.kept, opened.kept_typed, opened.run], [null, [], below], 'a link ends the comparison');
});

test('a run is finished once it has ended, or while it waits for a line with none typed ahead', () => {
  const cases = [
    { why: 'running', run: { exited: false, waiting: null, input: [] }, finished: false },
    { why: 'waiting for a line', run: { exited: false, waiting: () => {}, input: [] }, finished: true },
    { why: 'a line typed ahead, not read yet', run: { exited: false, waiting: () => {}, input: ['5'] }, finished: false },
    { why: 'ended', run: { exited: true, waiting: null, input: [] }, finished: true },
  ];
  for (const { why, run, finished } of cases) {
    assert.equal(run_finished(run), finished, why);
  }
});

test('presenting: a new run waits at its start value, D switches the plot, leaving ends both', () => {
  const presenting = presentation_set(state_with({ run: from_02 }), true);
  const started = run_started(presenting, below);
  assert.equal(started.playing, false, 'a run started while presenting waits for the keys');
  assert.equal(started.drawn, 0);
  assert.equal(run_started(state_with({ run: from_02 }), below).playing, true, 'elsewhere it plays');
  const switched = presented_plot_switched(started);
  assert.equal(switched.distance_shown, true);
  assert.equal(run_started(switched, from_02).distance_shown, true, 'the distance plot stays for the next run');
  assert.equal(presentation_set(switched, false).distance_shown, false, 'leaving the mode shows the cobweb again');
  const not_presenting = state_with({ run: from_02 });
  assert.equal(presented_plot_switched(not_presenting), not_presenting, 'outside the mode D changes nothing');
});
