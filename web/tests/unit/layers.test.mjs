// The page's modules import only downwards: model/ at the bottom imports nothing of the page's
// own but model/; words/ and browser/ only model/; terminal/, plots/ and values/ only those below
// them, never one another; the modules at the top anything.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, normalize, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

const page = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'page');
const layer_of = { model: 0, words: 1, browser: 1, terminal: 2, plots: 2, values: 2, '.': 3 };

function modules_in(folder) {
  return readdirSync(join(page, folder), { withFileTypes: true }).flatMap(entry =>
    entry.isDirectory() ? modules_in(join(folder, entry.name)) : entry.name.endsWith('.js') ? [join(folder, entry.name)] : []);
}

test('every import of the page\'s own modules runs down a layer, or stays in its folder', () => {
  const modules = modules_in('.');
  assert.ok(modules.length > 20, 'the page\'s modules are found');
  const upwards = [];
  for (const module of modules) {
    const folder = dirname(module);
    assert.ok(folder in layer_of, module + ' is in a folder of a known layer');
    for (const [, imported] of readFileSync(join(page, module), 'utf8').matchAll(/from '(\.[^']*)'/g)) {
      const target_folder = dirname(normalize(join(folder, imported)));
      if (target_folder !== folder && !(layer_of[target_folder] < layer_of[folder])) {
        upwards.push(module + ' imports ' + relative('.', normalize(join(folder, imported))));
      }
    }
  }
  assert.deepEqual(upwards, []);
});
