// node embed_programs.mjs <output.html> <loader.js> <module.wasm>
//
// The programs' part of the page: Emscripten's loader of the one module that holds every program,
// and that module's WebAssembly, gzip-compressed and then base64, in a data block
// (<script type="application/octet-stream" id="program-code">), which a browser neither runs nor
// decodes until the page asks for it. Compressed before the base64, the module costs the page
// about its own gzip size: base64 hides the repeats a gzip of the whole page would find in it.
// The page unpacks it with the browser's DecompressionStream; the loader is handed the compiled
// module (run.js) and never fetches the .wasm file it names. Stops when the loader holds
// "</script".

import { readFileSync, writeFileSync } from 'node:fs';
import { constants, gzipSync } from 'node:zlib';

const [output, loader_file, module_file] = process.argv.slice(2);
const loader = readFileSync(loader_file, 'utf8');
if (loader.includes('</script')) {
  console.error(`${loader_file}: the loader contains "</script", which would end it inside the page`);
  process.exit(1);
}
const module = gzipSync(readFileSync(module_file), { level: constants.Z_BEST_COMPRESSION });
writeFileSync(output, `<script>\n${loader}\n</script>\n` +
  `<script type="application/octet-stream" id="program-code">${module.toString('base64')}</script>\n`);
