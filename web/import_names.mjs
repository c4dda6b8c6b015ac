// The short names Emscripten gives a program's imports, and a module's imports renamed to
// another program's names for the same functions.
//
// The loader binds each import by its short name: `var asmLibraryArg={"h":__asyncjs__page_read,
// ...}`. The module imports each function from the module "a" under that short name.

// The loader's table of imports: { text, by_name: Map(function → short name) }.
export function import_letters(loader) {
  const text = loader.match(/var asmLibraryArg=\{[^}]*\}/)?.[0];
  if (text === undefined) {
    throw new Error('the loader holds no table of imports (var asmLibraryArg={...})');
  }
  const by_name = new Map();
  for (const [, letter, name] of text.matchAll(/"([A-Za-z0-9_$]+)":([A-Za-z0-9_$]+)/g)) {
    by_name.set(name, letter);
  }
  return { text, by_name };
}

// A WebAssembly binary read and written a piece at a time: unsigned LEB128 numbers and
// length-prefixed names.
function reader(bytes, at = 0) {
  return {
    get at() { return at; },
    seek(position) { at = position; },
    byte() { return bytes[at++]; },
    number() {
      let value = 0;
      let shift = 0;
      let byte;
      do {
        byte = bytes[at++];
        value += (byte & 0x7f) * 2 ** shift;
        shift += 7;
      } while (byte & 0x80);
      return value;
    },
    name() {
      const length = this.number();
      const text = Buffer.from(bytes.subarray(at, at + length)).toString('utf8');
      at += length;
      return text;
    },
  };
}

function encoded_number(value) {
  const out = [];
  do {
    let byte = value % 128;
    value = Math.floor(value / 128);
    if (value > 0) {
      byte |= 0x80;
    }
    out.push(byte);
  } while (value > 0);
  return Buffer.from(out);
}

function encoded_name(text) {
  const bytes = Buffer.from(text, 'utf8');
  return Buffer.concat([encoded_number(bytes.length), bytes]);
}

// What an import is: a function (its type), a table (its element type and limits), a memory (its
// limits) or a global (its type and mutability).
function skip_import_description(input) {
  const limits = () => {
    const flags = input.byte();
    input.number();
    if (flags & 1) {
      input.number();
    }
  };
  const kind = input.byte();
  if (kind === 0) {
    input.number();
  } else if (kind === 1) {
    input.byte();
    limits();
  } else if (kind === 2) {
    limits();
  } else if (kind === 3) {
    input.byte();
    input.byte();
  } else {
    throw new Error('an import of unknown kind ' + kind);
  }
}

// The module `wasm` (a Buffer) with every import named by `own` (import_letters of its loader)
// renamed to the name `wanted` gives the same function. Throws when the two tables do not name
// the same functions.
export function with_import_names(wasm, own, wanted) {
  const renamed = new Map();
  for (const [name, letter] of own.by_name) {
    const target = wanted.by_name.get(name);
    if (target === undefined) {
      throw new Error(`its import ${name} is not among the first program's`);
    }
    renamed.set(letter, target);
  }
  if (own.by_name.size !== wanted.by_name.size) {
    throw new Error('it imports fewer functions than the first program');
  }
  const input = reader(wasm, 8);  // after the magic number and the version
  const parts = [wasm.subarray(0, 8)];
  while (input.at < wasm.length) {
    const start = input.at;
    const id = input.byte();
    const size = input.number();
    const body_start = input.at;
    const body_end = body_start + size;
    if (id !== 2) {
      parts.push(wasm.subarray(start, body_end));  // any other section is copied as it is
      input.seek(body_end);
      continue;
    }
    const body = [];
    const count = input.number();
    body.push(encoded_number(count));
    for (let i = 0; i < count; ++i) {
      const module_name = input.name();
      const field = input.name();
      const description_start = input.at;
      skip_import_description(input);
      const field_name = module_name === 'a' && renamed.has(field) ? renamed.get(field) : field;
      body.push(encoded_name(module_name), encoded_name(field_name), wasm.subarray(description_start, input.at));
    }
    if (input.at !== body_end) {
      throw new Error('its import section could not be read');
    }
    const section = Buffer.concat(body);
    parts.push(Buffer.from([2]), encoded_number(section.length), section);
  }
  return Buffer.concat(parts);
}
