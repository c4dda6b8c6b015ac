// node embed_programs.mjs <output.html> <name>=<loader.js>,<module.wasm> ...
//
// The programs' part of the page: Emscripten's loader once (its code is the same for every
// program but for the name of the .wasm file it would fetch, which the page never does: it
// hands each run the program's compiled module, run.js), and each program's WebAssembly as
// base64 in a data block of its own (<script type="application/octet-stream"
// id="program-code-NAME">), which a browser neither runs nor decodes until the page asks for it.
// Stops when two loaders differ in more than that name, or when a loader holds "</script".

import { readFileSync, writeFileSync } from 'node:fs';

const [output, ...programs] = process.argv.slice(2);
let loader = null;
let blocks = '';
for (const argument of programs) {
  const [name, files] = argument.split('=');
  const [loader_file, module_file] = files.split(',');
  const code = readFileSync(loader_file, 'utf8').split(`"${name}.wasm"`).join('"program.wasm"');
  if (loader !== null && code !== loader) {
    console.error(`${loader_file}: this loader differs from the first program's: the page holds one loader for all`);
    process.exit(1);
  }
  loader = code;
  blocks += `<script type="application/octet-stream" id="program-code-${name}">` +
            readFileSync(module_file).toString('base64') + '</script>\n';
}
if (loader.includes('</script')) {
  console.error('the loader contains "</script", which would end it inside the page');
  process.exit(1);
}
writeFileSync(output, `<script>\n${loader}\n</script>\n${blocks}`);
