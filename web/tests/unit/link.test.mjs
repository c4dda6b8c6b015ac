// A run as an address: what the page writes, what it reads back, and what a hostile or broken
// address becomes (only typed values, cut where a person would stop typing).

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { dialogue_inputs, link_fragment, link_replay, longest_link, neighbour_run_inputs, program_of_fragment,
         runs_of_fragment }
  from '../../page/model/link.js';
import { bits_of_float } from '../../page/model/floats.js';

const names = ['attractor', 'repeller'];

test('the dialogue\'s two inputs are the first two words typed, however the lines split them', () => {
  const cases = [
    { lines: ['0.2', '40'], inputs: ['0.2', '40'] },
    { lines: ['1 3'], inputs: ['1', '3'] },
    { lines: ['', '  1', '\t', '12', ''], inputs: ['1', '12'] },
    { lines: ['0,5'], inputs: ['0,5'] },
    { lines: ['1', '3', 'x'], inputs: ['1', '3'], why: 'a line typed at the pause is no input' },
    { lines: [], inputs: [] },
    { lines: ['1'.repeat(3 * longest_link) + ' 40'], inputs: ['1'.repeat(longest_link), '40'],
      why: 'a pasted value is cut to what a link holds; the count after it is still found' },
  ];
  for (const { lines, inputs, why } of cases) {
    assert.deepEqual(dialogue_inputs(lines), inputs, why ?? JSON.stringify(lines));
  }
});

test('a link is written so that its surroundings leave it whole, and reads back as written', () => {
  const cases = [
    { runs: [{ program: 'repeller', inputs: ['0.19999999', '40'] }], fragment: 'repeller/0.19999999/40' },
    { runs: [{ program: 'repeller', inputs: ['0.2', '40'] }, { program: 'repeller', inputs: ['0.19999999', '40'] }],
      fragment: 'repeller/0.2/40/repeller/0.19999999/40' },
    { runs: [{ program: 'attractor', inputs: [] }], fragment: 'attractor' },
    // A comma, a bracket, a minus of print, a dot at the end: nothing a mail client cuts or a
    // chat takes for punctuation stands unencoded.
    { runs: [{ program: 'attractor', inputs: ['0,5'] }], fragment: 'attractor/0%2C5' },
    { runs: [{ program: 'attractor', inputs: ['(1)', '3.'] }], fragment: 'attractor/%281%29/3%2E' },
    { runs: [{ program: 'attractor', inputs: ['\u22120.5', '1e-'] }], fragment: 'attractor/%E2%88%920.5/1e%2D' },
    { runs: [{ program: 'attractor', inputs: ['repeller', '40'] }], fragment: 'attractor/%72epeller/40',
      why: 'a value that spells a program starts no run' },
  ];
  for (const { runs, fragment, why } of cases) {
    assert.equal(link_fragment(runs, names), fragment, why ?? fragment);
    assert.match(fragment, /^[A-Za-z0-9%./_-]*[A-Za-z0-9]$/, 'only characters an address keeps: ' + fragment);
    assert.deepEqual(runs_of_fragment(fragment, names), { runs: runs, cut: false, double: false, more_runs: false }, fragment);
  }
});

test('an address read as typed values only: broken, hostile and overlong ones', () => {
  const cases = [
    { fragment: '', runs: [] },
    { fragment: 'attractor', runs: [{ program: 'attractor', inputs: [] }] },
    { fragment: 'nothing/1/40', runs: [], why: 'no program: no run' },
    { fragment: 'attractor/%E0%A4%A/40', runs: [{ program: 'attractor', inputs: ['%E0%A4%A', '40'] }],
      why: 'a broken escape is typed as it stands' },
    { fragment: 'attractor/%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E/40',
      runs: [{ program: 'attractor', inputs: ['<img src=x onerror=alert(1)>', '40'] }],
      why: 'markup is a typed value like any other' },
    { fragment: 'attractor/1%0A2/3', runs: [{ program: 'attractor', inputs: ['1 2', '3'] }],
      why: 'a line break in a value would type two lines' },
    { fragment: 'repeller/0.2/40/repeller/0.19999999/40/attractor/1/3/4',
      runs: [{ program: 'repeller', inputs: ['0.2', '40'] }, { program: 'repeller', inputs: ['0.19999999', '40'] }],
      more_runs: true, why: 'two runs at most, and the rest said to be left out' },
    { fragment: 'attractor/1/2/3', runs: [{ program: 'attractor', inputs: ['1', '2'] }], why: 'two values a run' },
    { fragment: 'attractor//1//3/', runs: [{ program: 'attractor', inputs: ['1', '3'] }] },
  ];
  for (const { fragment, runs, more_runs = false, why } of cases) {
    assert.deepEqual(runs_of_fragment(fragment, names), { runs: runs, cut: false, double: false, more_runs }, why ?? fragment);
  }
  const longest = 'attractor/' + '1'.repeat(longest_link - 'attractor/'.length);
  assert.deepEqual(runs_of_fragment(longest, names), { runs: [{ program: 'attractor', inputs: [longest.slice(10)] }], cut: false, double: false, more_runs: false },
                   'a link of the longest length is whole');
  const long = runs_of_fragment('attractor/' + '1'.repeat(10 * longest_link) + '/40', names);
  assert.equal(long.cut, true);
  assert.equal(long.runs[0].inputs[0].length, longest_link - 'attractor/'.length);
});

test('opening a link: what is typed, where the first run ends and is kept', () => {
  const line = value => ({ line: value });
  const cases = [
    { why: 'one run', runs: [{ program: 'repeller', inputs: ['0.2', '40'] }],
      program: 'repeller', steps: [line('0.2'), line('40')], first_left_out: false },
    { why: 'two runs of one program: RETURN at the first pause, keep, RETURN to start again, then the second',
      runs: [{ program: 'repeller', inputs: ['0.2', '40'] }, { program: 'repeller', inputs: ['0.19999999', '40'] }],
      program: 'repeller',
      steps: [line('0.2'), line('40'), line(''), { keep: true }, line(''), line('0.19999999'), line('40')],
      first_left_out: false },
    { why: 'two programs cannot be compared: the second alone',
      runs: [{ program: 'repeller', inputs: ['0.2', '40'] }, { program: 'attractor', inputs: ['1', '5'] }],
      program: 'attractor', steps: [line('1'), line('5')], first_left_out: true },
    { why: 'no run', runs: [], program: null, steps: [], first_left_out: false },
  ];
  for (const { why, runs, program, steps, first_left_out } of cases) {
    assert.deepEqual(link_replay(runs), { program, steps, first_left_out }, why);
  }
});

test('the program an address starts, which the page shows the opening of before its script runs', () => {
  const cases = [
    { fragment: '', program: 'attractor', why: 'no address: the first program' },
    { fragment: 'repeller/0.2/40', program: 'repeller' },
    { fragment: 'repeller', program: 'repeller', why: 'a program without values' },
    { fragment: 'attractor/1/5/repeller/0.2/5', program: 'repeller', why: 'two programs: the second alone' },
    { fragment: 'repeller/0.2/5/repeller/0.3/5', program: 'repeller' },
    { fragment: 'nonsense/repeller', program: 'attractor', why: 'an address that does not start with a program' },
    { fragment: 'Repeller', program: 'attractor', why: 'a name as it stands, not in another case' },
  ];
  for (const { fragment, program, why } of cases) {
    assert.equal(program_of_fragment(fragment, names), program, why ?? fragment);
  }
});

test('a neighbour\'s run: its float as its shortest decimal, with the count typed before', () => {
  const below_02 = bits_of_float(Math.fround(0.2)) - 1;
  assert.deepEqual(neighbour_run_inputs(['0.2', '40'], below_02), ['0.19999999', '40']);
  assert.deepEqual(neighbour_run_inputs(['0.2 40', 'x'], below_02), ['0.19999999', '40'], 'both on one line');
  assert.deepEqual(neighbour_run_inputs(['0.2'], below_02), ['0.19999999'], 'no count typed yet');
});

test('a typed g(x) goes into the link whole and reads back character for character', () => {
  const with_function = ['attractor', 'repeller', 'iteration'];
  const whole_lines_of = program => (program === 'iteration' ? 1 : 0);
  const cases = [
    { g: 'x/2 + 1/x', fragment: 'iteration/x%2F2%20%2B%201%2Fx/1/5', why: 'a slash would split the value' },
    { g: '4*x*(1 - x)', fragment: 'iteration/4%2Ax%2A%281%20-%20x%29/1/5' },
    { g: 'x + 0.5*(cos(x) - x)', fragment: 'iteration/x%20%2B%200.5%2A%28cos%28x%29%20-%20x%29/1/5' },
    { g: '%41 # 1e3', fragment: 'iteration/%2541%20%23%201e3/1/5', why: 'a percent sign is not read as an escape' },
    { g: '  x  ', fragment: 'iteration/%20%20x%20%20/1/5', why: 'blanks around g stay, as typed' },
    { g: 'iteration', fragment: 'iteration/%69teration/1/5', why: 'a g that spells a program starts no run' },
  ];
  for (const { g, fragment, why } of cases) {
    const inputs = dialogue_inputs([g, '1', '5', ''], 1);
    assert.deepEqual(inputs, [g, '1', '5'], why ?? g);
    assert.equal(link_fragment([{ program: 'iteration', inputs }], with_function), fragment, why ?? g);
    assert.deepEqual(runs_of_fragment(fragment, with_function, whole_lines_of),
                     { runs: [{ program: 'iteration', inputs: [g, '1', '5'] }], cut: false, double: false, more_runs: false }, why ?? g);
  }
  assert.deepEqual(dialogue_inputs(['1 2 3', '4'], 1), ['1 2 3', '4'], 'g is the whole first line, numbers follow');
  assert.deepEqual(runs_of_fragment('iteration/x/1/5/6/attractor/1/2', with_function, whole_lines_of).runs,
                   [{ program: 'iteration', inputs: ['x', '1', '5'] }, { program: 'attractor', inputs: ['1', '2'] }],
                   'three values for the program that reads g, two for the others');
  const below_1 = bits_of_float(1) - 1;
  assert.deepEqual(neighbour_run_inputs(['x/2 + 1/x', '1', '5'], below_1, 1), ['x/2 + 1/x', '0.99999994', '5'],
                   'a neighbour\'s run keeps g');
});

test('a run drawn again in double: one word at the end of its link', () => {
  assert.equal(link_fragment([{ program: 'repeller', inputs: ['0.2', '320'] }], names, true), 'repeller/0.2/320/double');
  assert.equal(link_fragment([], names, true), '', 'no run, nothing to draw in double');
  const cases = [
    { fragment: 'repeller/0.2/320/double', double: true, inputs: ['0.2', '320'] },
    { fragment: 'repeller/double/320', double: true, inputs: ['320'], why: 'the word is no value' },
    { fragment: 'repeller/%64ouble/320', double: false, inputs: ['double', '320'], why: 'encoded, it is a value' },
    { fragment: 'double/repeller/0.2', double: false, inputs: null, why: 'before any run it opens nothing' },
  ];
  for (const { fragment, double, inputs, why } of cases) {
    const read = runs_of_fragment(fragment, names);
    assert.equal(read.double, double, why ?? fragment);
    assert.deepEqual(read.runs[0]?.inputs ?? null, inputs, why ?? fragment);
  }
  assert.equal(link_fragment([{ program: 'repeller', inputs: ['double', '3'] }], names), 'repeller/%64ouble/3',
               'a typed value that spells the word is encoded');
});
