// Each program's WebAssembly, compiled once, when the page first runs it: the build puts its bytes
// into the page as base64 (web/embed_programs.mjs), and each run instantiates the compiled module
// anew. A compilation that failed is tried again at the next run.

const compiled = new Map();  // name → Promise of its WebAssembly.Module

export function compiled_program(name) {
  let module = compiled.get(name);
  if (module === undefined) {
    const binary = atob(document.getElementById('program-code-' + name).textContent);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) {
      bytes[i] = binary.charCodeAt(i);
    }
    module = WebAssembly.compile(bytes);
    module.catch(() => compiled.delete(name));
    compiled.set(name, module);
  }
  return module;
}

// Emscripten's hook for making the instance (its loader calls it instead of fetching the
// program's file): the compiled module instantiated with the loader's imports.
export function instantiate_program(name, on_failure) {
  return (imports, receive_instance) => {
    compiled_program(name)
      .then(module => WebAssembly.instantiate(module, imports).then(instance => receive_instance(instance, module)))
      .catch(on_failure);
    return {};
  };
}
