// What a run did: the first step that left the finite floats, the factor measured per step and
// the sentence beside the plots, from orbits made as the page makes them.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { first_special_step, measured_factor, outcome } from '../../page/plots/measures.js';
import { new_orbit } from '../../page/model/orbit.js';
import { programs } from '../../page/model/programs.js';
import { exact_decimal, orbit_of } from './orbits.mjs';

const { attractor, repeller } = programs;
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
  ];
  for (const { why, orbit, program, exited = true, sentence } of cases) {
    assert.equal(outcome(orbit, program, exited, exact_decimal), sentence, why);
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
