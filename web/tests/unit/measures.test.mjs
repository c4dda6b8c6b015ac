// What a run did: the first step that left the finite floats, the factor measured per step and
// the sentence beside the plots, from orbits made as the page makes them.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { compare_runs, measured_factor, predicted_overflow_step } from '../../page/model/measures.js';
import { first_special_step, outcome, prediction_figures } from '../../page/plots/measures.js';
import { new_orbit } from '../../page/model/orbit.js';
import attractor from '../../../attractor/page_entry.js';
import repeller from '../../../repeller/page_entry.js';
import { exact_decimal, orbit_of } from './orbits.mjs';

const away_from = (point, distance, factor, steps) =>
  Array.from({ length: steps + 1 }, (_, n) => point + distance * Math.pow(factor, n));

test('the sentence for each kind of run', () => {
  const cases = [
    { why: 'no step before the program ends (bad input)', orbit: new_orbit(), exited: true,
      program: attractor, sentence: 'Kein Schritt gerechnet, darum kein Pfad.' },
    { why: 'no step yet', orbit: new_orbit(), exited: false, program: repeller, sentence: 'Noch kein Schritt gerechnet.' },
    { why: 'a start value of nan', orbit: orbit_of([NaN, NaN]), program: attractor,
      sentence: 'Der Startwert ist nan, keine Zahl: jeder Schritt ergibt wieder nan, darum gibt es keinen Pfad.' },
    { why: 'an infinite start into cos', orbit: orbit_of([Infinity, NaN]), program: attractor,
      sentence: 'Der Startwert ist exact:7f800000: cos davon ist keine Zahl (nan), darum gibt es keinen Pfad.' },
    { why: 'an infinite start into 11 x - 2', orbit: orbit_of([-Infinity, -Infinity]), program: repeller,
      sentence: 'Der Startwert ist exact:ff800000: 11 x − 2 bleibt unendlich, darum gibt es keinen Pfad.' },
    { why: 'overflow', orbit: orbit_of([1, 9, 97, Infinity, Infinity]), program: repeller,
      sentence: 'Der Wert läuft davon; Überlauf: ab Schritt 3 inf.' },
    { why: 'one float reached', orbit: orbit_of([0.5, 0.75, 0.75, 0.75]), program: attractor,
      sentence: 'Nähert sich 0.750000; ab Schritt 1 bleibt der Wert derselbe Float.' },
    { why: 'two floats in turn', orbit: orbit_of([1, 0.25, 0.5, 0.75, 0.5, 0.75]), program: attractor,
      sentence: 'Nähert sich 0.750000; ab Schritt 2 wechselt der Wert zwischen zwei Floats (exact:3f000000 und exact:3f400000).' },
    { why: 'leaving the fixed point', orbit: orbit_of(away_from(0.2, 1e-3, 11, 3)), program: repeller,
      sentence: 'Entfernt sich vom Fixpunkt 0.2: nach 3 Schritten bei 1.531000.' },
    { why: 'closing in', orbit: orbit_of(away_from(0.7390851, 0.25, 0.5, 3)), program: attractor,
      sentence: 'Nähert sich dem Fixpunkt 0.739085133215160641…: nach 3 Schritten bei 0.770335.' },
    // Nothing is said before it is drawn: the presenter's class sees the overflow when it comes.
    { why: 'an overflow not drawn yet', orbit: orbit_of([1, 9, 97, Infinity, Infinity]), program: repeller, drawn: 2,
      sentence: 'Entfernt sich vom Fixpunkt 0.2: nach 2 Schritten bei 97.000000.' },
    { why: 'only the start value drawn', orbit: orbit_of([1, 9, 97, Infinity]), program: repeller, drawn: 0,
      sentence: 'Gezeichnet ist der Startwert; die Schritte folgen.' },
    { why: 'a float reached, but not yet drawn', orbit: orbit_of([0.5, 0.625, 0.75, 0.75, 0.75]), program: attractor,
      drawn: 2, sentence: 'Nähert sich dem Fixpunkt 0.739085133215160641…: nach 2 Schritten bei 0.750000.' },
  ];
  for (const { why, orbit, program, exited = true, drawn = Infinity, sentence } of cases) {
    assert.equal(outcome(orbit, program, exited, exact_decimal, drawn), sentence, why);
  }
});

test('the first step that left the finite floats, and none where no step is known', () => {
  const cases = [
    { why: 'no step known: no false "Keine Zahl" headline', orbit: new_orbit(), last: 0, words: null },
    { why: 'all finite', orbit: orbit_of([1, 9, 97]), last: 2, words: null },
    { why: 'overflow, in its printed form', orbit: orbit_of([1, 9, -Infinity]), last: 2,
      words: 'Überlauf: ab Schritt 2 -inf' },
    { why: 'not yet drawn that far', orbit: orbit_of([1, 9, Infinity]), last: 1, words: null },
    { why: 'not a number from the start', orbit: orbit_of([NaN, NaN]), last: 1,
      words: 'Keine Zahl: ab Schritt 0 exact:7fc00000' },
  ];
  for (const { why, orbit, last, words } of cases) {
    assert.equal(first_special_step(orbit, last, exact_decimal)?.words ?? null, words, why);
  }
});

test('the factor per step: the mean over the steps whose distance lies in the window', () => {
  const repeller_run = measured_factor(orbit_of(away_from(0.2, 1e-2, 11, 12)), repeller, 12);
  assert.equal(repeller_run.factor.toFixed(3), '11.000');
  assert.deepEqual([repeller_run.first, repeller_run.last], [0, 12]);
  // The attractor's window (1e-6 to 0.1) leaves out the first steps, far from the fixed point.
  const attractor_run = measured_factor(orbit_of(away_from(0.7390851, 0.4, 0.5, 20)), attractor, 20);
  assert.equal(attractor_run.factor.toFixed(2), '0.50');
  assert.equal(attractor_run.first, 2);
  assert.equal(measured_factor(orbit_of([0.2, 0.3]), repeller, 1), null, 'one step measures nothing');
  assert.equal(measured_factor(orbit_of(away_from(0.2, 1e-3, 11, 12)), repeller, 1), null,
               'only the drawn steps count');
});

test('the step at which the repeller\'s overflow is predicted from the start value', () => {
  const cases = [
    // From 0.2's float (2.98e-9 above 0.2) the distance passes the largest float after 45.19
    // elevenfold steps: in step 46, as the program's run overflows. From 1, step 38.
    { start: 0.2, quotient: '45.19', step: 46 },
    { start: 1, quotient: '37.09', step: 38 },
    { start: 0.19999999, quotient: '44.61', step: 45 },
    { start: 3e38, quotient: '0.05', step: 1 },
  ];
  for (const { start, quotient, step } of cases) {
    const predicted = predicted_overflow_step(Math.fround(start), 0.2, 11);
    assert.deepEqual([predicted.quotient.toFixed(2), predicted.step], [quotient, step], String(start));
  }
  assert.equal(predicted_overflow_step(Infinity, 0.2, 11), null);
  assert.equal(predicted_overflow_step(NaN, 0.2, 11), null);
});

test('two runs side by side: where their printed lines part, and whether they end in one cycle', () => {
  const cases = [
    { why: 'parting at step 3', orbit: orbit_of([1, 2, 3, 4]), kept: orbit_of([1, 2, 3, 5]), first_difference: 3,
      same_cycle: false },
    { why: 'never parting', orbit: orbit_of([1, 2, 3]), kept: orbit_of([1, 2, 3, 4]), first_difference: null,
      same_cycle: false },
    { why: 'one cycle of two floats, in step', orbit: orbit_of([1, 0.25, 0.5, 0.75, 0.5, 0.75]),
      kept: orbit_of([1.5, 0.5, 0.75, 0.5, 0.75, 0.5, 0.75]), first_difference: 1, same_cycle: true },
    { why: 'one cycle of two floats, out of step', orbit: orbit_of([1, 0.25, 0.5, 0.75, 0.5, 0.75]),
      kept: orbit_of([1.5, 0.75, 0.5, 0.75, 0.5]), first_difference: 1, same_cycle: true },
    { why: 'two different fixed floats', orbit: orbit_of([1, 0.5, 0.5]), kept: orbit_of([1, 0.75, 0.75]),
      first_difference: 1, same_cycle: false },
  ];
  for (const { why, orbit, kept, first_difference, same_cycle } of cases) {
    const comparison = compare_runs(orbit, kept);
    assert.deepEqual([comparison.first_difference, comparison.same_cycle], [first_difference, same_cycle], why);
  }
  const cycles = compare_runs(orbit_of([1, 0.25, 0.5, 0.75, 0.5, 0.75]), orbit_of([1.5, 0.75, 0.5, 0.75, 0.5]));
  assert.deepEqual([cycles.cycle.begin, cycles.kept_cycle.begin], [2, 1]);
});

// A figure as the sentence prints it: '0.200', '2.98·10⁻⁹', '3.4028·10³⁸'.
const superscripts = '⁰¹²³⁴⁵⁶⁷⁸⁹';
const number_of_figure = text => {
  const [mantissa, power] = text.split('·10');
  return Number(power === undefined ? mantissa
    : mantissa + 'e' + [...power].map(c => (c === '⁻' ? '-' : String(superscripts.indexOf(c)))).join(''));
};

test('the printed prediction gives its step from its printed figures, even where the quotient is nearly whole', () => {
  const starts = [0.2, 1, 0.19999999, 3e38, 3.092e37, 3.0936e37, 1e-30];
  for (let exponent = -8; exponent <= 38; exponent += 0.37) {
    starts.push(Math.pow(10, exponent));
  }
  // Starts whose quotient lies within a hair of a whole number: the largest float over 11ⁿ.
  for (let n = 1; n <= 36; ++n) {
    const at_whole = largest_float_over(n);
    starts.push(at_whole * (1 + 1e-7), at_whole * (1 - 1e-7));
  }
  for (const start of starts.map(Math.fround).filter(value => Number.isFinite(value) && value > 0.2)) {
    const { step } = predicted_overflow_step(start, 0.2, 11);
    const distance = start - 0.2;
    const figures = prediction_figures(distance, 11, step);
    const quotient = Math.log(number_of_figure(figures.largest) / number_of_figure(figures.distance)) / Math.log(11);
    assert.equal(Math.max(1, Math.floor(quotient) + 1), step, `${start}: ${JSON.stringify(figures)}`);
    assert.equal(Math.max(1, Math.floor(Number(figures.quotient)) + 1), step, `${start}: the quotient as printed`);
  }
  assert.deepEqual(prediction_figures(Math.fround(0.2) - 0.2, 11, 46),
                   { largest: '3.40·10³⁸', distance: '2.98·10⁻⁹', quotient: '45.19' }, 'three digits where they suffice');
  const near_whole = prediction_figures(3.0936e37 - 0.2, 11, predicted_overflow_step(3.0936e37, 0.2, 11).step);
  assert.ok(near_whole.distance.length > '3.09·10³⁷'.length || near_whole.quotient.length > '1.00'.length,
            'near a whole quotient more digits: ' + JSON.stringify(near_whole));
});

const largest_float_over = n => (2 - Math.pow(2, -23)) * Math.pow(2, 127) / Math.pow(11, n) + 0.2;
