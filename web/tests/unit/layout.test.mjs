// Where the parts of a plot go: the name of the cobweb's vertical axis clear of its widest tick
// label, and a note on a point (the overflow) inside the plot.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cobweb_box, label_character_width, note_position } from '../../page/plots/plot_layout.js';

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
