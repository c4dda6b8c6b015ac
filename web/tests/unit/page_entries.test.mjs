// Each program of the list (programs.cmake) has a page entry whose numbers agree with its own
// curve: the fixed point is a fixed point of the curve, and the slope that the page sets beside
// the measured factor is |f′(x*)|, here a central difference of the curve.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

const root = new URL('../../../', import.meta.url);
const names = [...readFileSync(new URL('programs.cmake', root), 'utf8').matchAll(/^program\(([a-z0-9_]+)$/gm)]
  .map(match => match[1]);

test('the list of programs names at least the two programs', () => {
  assert.deepEqual(names.slice(0, 2), ['attractor', 'repeller']);
});

for (const name of names) {
  test(`${name}: its curve holds its fixed point, and its slope is |f′| there`, async () => {
    const { default: entry } = await import(new URL(`${name}/page_entry.js`, root));
    for (const field of ['title', 'short_title', 'curve_name', 'fixed_point_text', 'after_infinite_start',
      'slope_text']) {
      assert.equal(typeof entry[field], 'string', field);
    }
    const x = entry.fixed_point;
    assert.ok(Math.abs(entry.curve(x) - x) <= 1e-12 * Math.max(1, Math.abs(x)), 'f(x*) = x*');
    const h = 1e-6;
    const slope = Math.abs((entry.curve(x + h) - entry.curve(x - h)) / (2 * h));
    assert.ok(Math.abs(slope - entry.slope) <= 1e-6 * Math.max(1, entry.slope), `|f′(x*)| ${slope}`);
    assert.ok(entry.factor_window[0] < entry.factor_window[1]);
  });
}
