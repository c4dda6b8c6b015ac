// node bundle_page.mjs <entry.js> <output.js> <program_entries.js> <program_openings.js>
// Joins one of the page's scripts (page/main.js, page/opening.js), its ES modules and the
// libraries they import into one script for index.html (esbuild: one immediately invoked
// function, minified, for the browsers of the last years). The modules 'program-entries' and
// 'program-openings' are the files the build writes from the list of programs and from the
// programs' own run (program_openings.mjs).
// A script with a library in it opens with the licence of every library in it, each text once,
// naming the packages and versions it covers: a copy of the page is a copy of them.

import { build } from 'esbuild';
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [entry, output, program_entries, program_openings] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));

const result = await build({
  entryPoints: [entry], bundle: true, format: 'iife', target: ['es2020'], minify: true,
  legalComments: 'none', metafile: true, write: false, logLevel: 'warning',
  alias: { 'program-entries': program_entries, 'program-openings': program_openings },
});

// The packages whose code is in the script, from the bundler's own account of its inputs.
const packages = new Set();
for (const [input, { bytesInOutput }] of Object.entries(Object.values(result.metafile.outputs)[0].inputs)) {
  const found = /node_modules\/((?:@[^/]+\/)?[^/]+)\//.exec(input);
  if (found !== null && bytesInOutput > 0) {
    packages.add(found[1]);
  }
}
const licences = new Map();  // licence text -> the packages it covers
for (const name of [...packages].sort()) {
  const folder = join(here, 'node_modules', name);
  const { version } = JSON.parse(readFileSync(join(folder, 'package.json'), 'utf8'));
  const text = readFileSync(join(folder, 'LICENSE'), 'utf8').trim();
  licences.set(text, [...(licences.get(text) ?? []), name + ' ' + version]);
}
let banner = licences.size === 0 ? '' : '/*\n';
for (const [text, names] of licences) {
  banner += names.join(', ') + ':\n\n' + text.replaceAll('*/', '* /') + '\n\n';
}
banner += licences.size === 0 ? '' : '*/\n';
const script = result.outputFiles[0].text;
if (/<\/script/i.test(script)) {
  throw new Error('the page script contains </script, which would end it inside the page');
}
writeFileSync(output, banner + script);
