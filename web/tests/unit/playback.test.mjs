// The drawing's pace and its controls' words: a short run a step at a time, a long one within a
// few seconds; the play button names what it does; a note where not every step is drawn.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { advance } from '../../page/model/playback.js';
import { listed_note, play_button_label } from '../../page/plots/playback_words.js';
import { shortest_decimal, bits_of_float } from '../../page/model/floats.js';

test('a short run is drawn a step at a time, a long one within four seconds', () => {
  assert.deepEqual(advance(0, 20, 0, 16), { drawn: 1, last_time: 16 }, 'the first step at once');
  assert.deepEqual(advance(1, 20, 16, 300), { drawn: 1, last_time: 16 }, 'not before 350 ms');
  assert.deepEqual(advance(1, 20, 16, 366), { drawn: 2, last_time: 366 });
  let state = { drawn: 0, last_time: 0 };
  for (let now = 16; now <= 4016; now += 16) {
    state = advance(state.drawn, 1000, state.last_time, now);
  }
  assert.equal(state.drawn, 1000, 'a thousand steps in four seconds of frames');
  assert.deepEqual(advance(20, 20, 16, 9999), { drawn: 20, last_time: 16 }, 'all drawn');
});

test('the play button pauses only while steps are being drawn', () => {
  const cases = [
    { why: 'at load, nothing to draw', playing: true, drawn: 0, known: 0, label: 'Abspielen' },
    { why: 'drawing', playing: true, drawn: 3, known: 20, label: 'Anhalten' },
    { why: 'every step drawn', playing: true, drawn: 20, known: 20, label: 'Abspielen' },
    { why: 'paused', playing: false, drawn: 3, known: 20, label: 'Abspielen' },
  ];
  for (const { why, playing, drawn, known, label } of cases) {
    assert.equal(play_button_label(playing, drawn, known), label, why);
  }
});

test('a note where the run has more steps than are drawn and listed', () => {
  assert.equal(listed_note(40, 40), '');
  assert.equal(listed_note(1000, 2147483647),
               'Gezeichnet und aufgelistet werden nur die ersten 1000 der 2147483647 Schritte.');
});

test('the shortest decimal that reads back as the same float', () => {
  const cases = [
    [0.2, '0.2'], [0.19999999, '0.19999999'], [1.0000001, '1.0000001'], [1, '1'], [100, '100'],
    [3.4028234663852886e38, '3.4028235e38'], [1e-45, '1e-45'], [-2.5, '-2.5'], [-0, '-0'],
    [Infinity, 'inf'], [-Infinity, '-inf'], [NaN, 'nan'],
  ];
  for (const [value, text] of cases) {
    assert.equal(shortest_decimal(bits_of_float(value)), text, String(value));
  }
});
