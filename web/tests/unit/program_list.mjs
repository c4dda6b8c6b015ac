// The list of programs (programs.cmake) as CMake reads it: each `program(<name> ...)` call with
// its words, quoted or not, grouped under the field names, comments left out. A test reads the
// list this way, not line by line, so that an entry written on one line counts as well.

const fields = ['TITLE', 'STEP', 'SAMPLE', 'FIGURES', 'PICTURE', 'DESCRIPTION', 'LIESMICH'];

// The arguments of one call: "quoted words" (with \" and \\ inside) and bare words.
function words_of(text) {
  const words = [];
  const pattern = /"((?:[^"\\]|\\.)*)"|([^\s"()]+)/gy;
  let at = 0;
  while (at < text.length) {
    const blank = /\s*/y;
    blank.lastIndex = at;
    at += blank.exec(text)[0].length;
    if (at >= text.length) {
      break;
    }
    pattern.lastIndex = at;
    const found = pattern.exec(text);
    if (found === null) {
      throw new Error(`programs.cmake: cannot read the words at "${text.slice(at, at + 20)}"`);
    }
    words.push(found[1] !== undefined ? found[1].replace(/\\(.)/g, '$1') : found[2]);
    at = pattern.lastIndex;
  }
  return words;
}

// The text without comments: a # outside a quoted word ends the line.
function without_comments(text) {
  return text.split('\n').map(line => {
    let quoted = false;
    for (let at = 0; at < line.length; ++at) {
      if (line[at] === '\\') {
        ++at;
      } else if (line[at] === '"') {
        quoted = !quoted;
      } else if (line[at] === '#' && !quoted) {
        return line.slice(0, at);
      }
    }
    return line;
  }).join('\n');
}

// [{ name, TITLE: [...], STEP: [...], ... }] in the list's order.
export function read_program_list(text) {
  const entries = [];
  const source = without_comments(text);
  const call = /\bprogram\(((?:[^()"]|"(?:[^"\\]|\\.)*"|\([^()]*\))*)\)/g;
  for (const [, inside] of source.matchAll(call)) {
    const [name, ...rest] = words_of(inside);
    const entry = { name };
    let field = null;
    for (const word of rest) {
      if (fields.includes(word)) {
        field = word;
        entry[field] = [];
      } else if (field !== null) {
        entry[field].push(word);
      }
    }
    entries.push(entry);
  }
  return entries;
}
