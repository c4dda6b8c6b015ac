// The programs' WebAssembly (one module holds them all), compiled once, when the page first runs
// a program: the build puts its bytes into the page gzip-compressed and as base64
// (web/embed_programs.mjs), and each run instantiates the compiled module anew. A compilation that failed is tried again at the
// next run.

let compiled = null;  // Promise of the WebAssembly.Module

// The bytes a base64 text stands for: by the browser's own decoder where it has one (it is new:
// Chromium 140, Firefox 133), else through atob, byte by byte, which costs a cold page some 10 ms
// on the way to its first prompt.
export function bytes_of_base64(text, from_base64 = Uint8Array.fromBase64) {
  if (from_base64 !== undefined) {
    return from_base64(text);
  }
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) {
    bytes[i] = binary.charCodeAt(i);
  }
  return bytes;
}

export function compiled_programs() {
  if (compiled === null) {
    const bytes = bytes_of_base64(document.getElementById('program-code').textContent);
    const unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    compiled = new Response(unpacked).arrayBuffer().then(code => WebAssembly.compile(code));
    compiled.catch(() => {
      compiled = null;
    });
  }
  return compiled;
}

// Emscripten's hook for making the instance (its loader calls it instead of fetching the
// module's file): the compiled module instantiated with the loader's imports.
export function instantiate_programs(on_failure) {
  return (imports, receive_instance) => {
    compiled_programs()
      .then(module => WebAssembly.instantiate(module, imports).then(instance => receive_instance(instance, module)))
      .catch(on_failure);
    return {};
  };
}
