// node embed_programs.mjs <output.html> <name>=<loader.js>,<module.wasm> ...
//
// The programs' part of the page: Emscripten's loader once (its code is the same for every
// program but for the name of the .wasm file it would fetch, which the page never does: it
// hands each run the program's compiled module, run.js, and but for the short names its
// imports get), and each program's WebAssembly as base64 in a data block of its own
// (<script type="application/octet-stream" id="program-code-NAME">), which a browser neither
// runs nor decodes until the page asks for it.
//
// Emscripten names each import by a letter in the order the program uses them, so programs that
// use the same imports in another order get other letters: such a program's module is given the
// first program's letters (its import section rewritten, import_names.mjs), and its loader must
// then equal the first one. Stops when two loaders differ in more than that, or when a loader
// holds "</script".

import { readFileSync, writeFileSync } from 'node:fs';
import { import_letters, with_import_names } from './import_names.mjs';

const [output, ...programs] = process.argv.slice(2);
let loader = null;
let letters = null;
let blocks = '';
for (const argument of programs) {
  const [name, files] = argument.split('=');
  const [loader_file, module_file] = files.split(',');
  let code = readFileSync(loader_file, 'utf8').split(`"${name}.wasm"`).join('"program.wasm"');
  let module = readFileSync(module_file);
  const own = import_letters(code);
  if (loader === null) {
    loader = code;
    letters = own;
  } else {
    try {
      module = with_import_names(module, own, letters);
    } catch (error) {
      console.error(`${module_file}: ${error.message}: the page holds one loader for all`);
      process.exit(1);
    }
    code = code.replace(own.text, letters.text);
  }
  if (code !== loader) {
    console.error(`${loader_file}: this loader differs from the first program's: the page holds one loader for all`);
    process.exit(1);
  }
  blocks += `<script type="application/octet-stream" id="program-code-${name}">` +
            module.toString('base64') + '</script>\n';
}
if (loader.includes('</script')) {
  console.error('the loader contains "</script", which would end it inside the page');
  process.exit(1);
}
writeFileSync(output, `<script>\n${loader}\n</script>\n${blocks}`);
