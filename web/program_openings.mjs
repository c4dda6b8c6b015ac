// node program_openings.mjs <output.js> <loader.js> <module.wasm> <program>...
//
// Each program's opening as the page shows it before its script runs (page/opening.js): what the
// program writes until it first reads a typed line (its title line and first prompt). The
// programs' own module runs here, under node, as the page runs it, each program up to that read;
// a program that ends, aborts, reports a step or writes nothing before it reads stops the build.
// Written as the module 'program-openings': export const program_openings = { name: text }.

import { readFileSync, writeFileSync } from 'node:fs';
import vm from 'node:vm';
import { decode } from './page/terminal/console_text.js';

const [output, loader_file, module_file, ...names] = process.argv.slice(2);
const context = vm.createContext({ console, performance, setTimeout, TextDecoder, WebAssembly, URL });
vm.runInContext(readFileSync(loader_file, 'utf8') + '\nglobalThis.make_program = make_program;', context);
const compiled = await WebAssembly.compile(readFileSync(module_file));

function opening_of(name) {
  return new Promise((resolve, reject) => {
    let text = '';
    const refuse = what => () => reject(new Error(`${name}: ${what} before its first read`));
    context.make_program({
      instantiateWasm(imports, receive_instance) {
        WebAssembly.instantiate(compiled, imports).then(instance => receive_instance(instance, compiled), reject);
        return {};
      },
      page_write: (file_descriptor, bytes) => {
        text += decode(bytes);  // as the page's console decodes it
      },
      page_repeat_block: refuse('a repeated block'),
      page_step: refuse('a step'),
      page_read: () => {
        (text === '' ? refuse('no output') : () => resolve(text))();
        return new Promise(() => {});  // the program waits here for good
      },
      page_turn: () => Promise.resolve(),
      print: () => {},
      printErr: () => {},
      onAbort: what => reject(new Error(`${name}: aborted: ${what}`)),
    }).then(module => module.ccall('page_main', 'number', ['string'], [name], { async: true }))
      .then(status => reject(new Error(`${name}: ended with status ${status} before its first read`)), reject);
  });
}

const openings = {};
for (const name of names) {
  openings[name] = await opening_of(name);
}
writeFileSync(output, '// Written by web/program_openings.mjs from the programs\' own run.\n' +
  `export const program_openings = ${JSON.stringify(openings, null, 2)};\n`);
