// Where the parts of a plot go: the name of the cobweb's vertical axis clear of its widest tick
// label, and a note on a point (the overflow) inside the plot.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cobweb_box, label_character_width, note_lines, note_position, text_character_width, words_in_lines }
  from '../../page/plots/plot_layout.js';

test('the vertical axis\'s name never overlaps a tick label, however many digits it has', () => {
  for (let characters = 1; characters <= 14; ++characters) {
    const box = cobweb_box(characters);
    const labels_start = box.left - 9 - characters * label_character_width;
    const name_end = box.name_x + 9;  // half the name's height, turned upright
    assert.ok(name_end < labels_start, characters + ' characters: name to ' + name_end + ', labels from ' + labels_start);
    assert.ok(box.name_x - 9 >= 0, characters + ' characters: the name inside the figure');
    assert.ok(box.left + box.size <= 504 && box.size >= 300, characters + ' characters: the square ' + box.size);
  }
});

test('a note stays inside the plot wherever its point lies', () => {
  const [left, right] = [84, 504];
  const words = 'Überlauf: ab Schritt 46 inf';
  for (const x of [left, 200, 300, 400, 480, right]) {
    const place = note_position(x, words.length, left, right);
    const width = words.length * 7.5;
    const [start, end] = place.anchor === 'start' ? [place.x, place.x + width] : [place.x - width, place.x];
    assert.ok(start >= left && end <= right, 'at ' + x + ': from ' + start + ' to ' + end);
  }
});

test('the last x label, centred on the square\'s right edge, stays inside the figure, in the page and presenting', () => {
  for (const frame_width of [520, 347]) {
    for (const characters of [1, 6, 9, 14]) {
      const box = cobweb_box(5, characters, frame_width);
      const label_end = box.left + box.size + (characters * label_character_width) / 2;
      assert.ok(label_end <= frame_width - 2, frame_width + ' wide, ' + characters + ' characters: the label ends at ' + label_end);
      assert.ok(box.size >= 150, frame_width + ' wide, ' + characters + ' characters: the square ' + box.size);
    }
  }
});

test('a note wider than the plot is wrapped at its blanks into lines that fit, its words kept', () => {
  const cases = [
    ['Überlauf: ab Schritt 46 inf', 84, 504, ['Überlauf: ab Schritt 46 inf']],
    ['Überlauf: ab Schritt 46 inf', 120, 320, ['Überlauf: ab Schritt 46', 'inf']],
    ['double: ab Schritt 305 unendlich', 120, 260, ['double: ab', 'Schritt 305', 'unendlich']],
    ['Unteilbarkeitsüberlauf', 120, 200, ['Unteilbarkeitsüberlauf']],
  ];
  for (const [words, left, right, wanted] of cases) {
    const lines = note_lines(words, left, right);
    assert.deepEqual(lines, wanted, words + ' between ' + left + ' and ' + right);
    assert.equal(lines.join(' '), words);
    for (const line of lines.filter(line => line.includes(' '))) {
      assert.ok(line.length * text_character_width <= right - left - 12, line + ' fits');
    }
  }
  assert.deepEqual(words_in_lines('a bb ccc dddd', 6), ['a bb', 'ccc', 'dddd']);
});
