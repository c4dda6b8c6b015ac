// A run as an address: `#repeller/0.19999999/40` is the repeller with the start value 0.19999999
// and the count 40; `#repeller/0.2/40/repeller/0.19999999/40` is a run kept for comparison
// followed by the run drawn beside it. The page writes its current runs into the address, and a
// link opened types its values into the dialogue as a person would.
//
// A link holds the inputs the dialogue reads: for a program that reads g(x) first, the first line
// typed, whole; then the first two words of what was typed after it (the dialogue skips white
// space before each number, and neither read goes past a blank, so each word typed on a line of
// its own is read alike). `#iteration/x%2F2%20%2B%201%2Fx/1/5` iterates g(x) = x/2 + 1/x from 1. A value is kept as it was typed, rejected ones too:
// the program answers them with its own message. Each value is percent-encoded: what a mail
// client, a learning platform or a chat might change or cut (blanks, brackets, a dot at the end
// of an address) never stands in it.

// What a person would type: a longer address is cut to this many characters.
import { shortest_decimal } from './floats.js';

export const longest_link = 1000;

// The dialogue's inputs in `lines` typed to a run whose dialogue first reads `whole_lines` whole
// lines: those lines, then at most two words, the first the start value and the second the
// count, each cut to longest_link characters (a pasted megabyte is scanned by the regular
// expressions, natively, and not copied).
export function dialogue_inputs(lines, whole_lines = 0) {
  const blank = /[ \t\n\v\f\r]/g;
  const word = /[^ \t\n\v\f\r]/g;
  const whole = lines.slice(0, whole_lines).map(line => line.slice(0, longest_link));
  const words = [];
  for (const line of lines.slice(whole_lines)) {
    word.lastIndex = 0;
    while (words.length < 2 && word.exec(line) !== null) {
      const start = word.lastIndex - 1;
      blank.lastIndex = start;
      const end = blank.exec(line)?.index ?? line.length;
      words.push(line.slice(start, Math.min(end, start + longest_link)));
      word.lastIndex = end;
    }
  }
  return whole.concat(words);
}

// The last segment of a link whose run is drawn again in double beside it:
// `#repeller/0.2/320/double`.
export const double_segment = 'double';

// One value of a link: percent-encoded, with the characters encodeURIComponent leaves that an
// address's surroundings take for punctuation encoded too; a value that spells a program's name
// (or the word for double) gets its first letter encoded, so that it cannot start a run.
function encoded_value(value, program_names) {
  let text = encodeURIComponent(value).replace(/[!'()*~]/g, c => '%' + c.charCodeAt(0).toString(16).toUpperCase());
  if (/[^A-Za-z0-9]$/.test(text) && !/%[0-9A-F]{2}$/.test(text)) {
    text = text.slice(0, -1) + '%' + text.charCodeAt(text.length - 1).toString(16).toUpperCase();
  }
  if (program_names.includes(text) || text === double_segment) {
    text = '%' + text.charCodeAt(0).toString(16).toUpperCase() + text.slice(1);
  }
  return text;
}

// The address's part after '#' for `runs`, each { program, inputs }, and `double` for a run
// drawn again in double beside it.
export function link_fragment(runs, program_names, double = false) {
  return runs.map(run => [run.program, ...run.inputs.map(value => encoded_value(value, program_names))].join('/'))
    .concat(double && runs.length > 0 ? [double_segment] : []).join('/');
}

function decoded_value(segment) {
  let text;
  try {
    text = decodeURIComponent(segment);
  } catch {
    text = segment;  // a broken escape: the text as it stands
  }
  return text.replace(/[\r\n]/g, ' ');  // a typed line holds no line break
}

// The runs of an address's part after '#': { runs: [{ program, inputs }], cut, double, more_runs }
// (`more_runs`: the address named more than two, which are left out). A new run
// starts at each segment that is a program's name as it stands; at most two runs, each with at
// most two values after its `whole_lines_of(program)` whole lines, are read; `cut` says whether the address was longer than longest_link. An
// address that does not start with a program's name holds no run.
export function runs_of_fragment(fragment, program_names, whole_lines_of = () => 0) {
  const cut = fragment.length > longest_link;
  const segments = (cut ? fragment.slice(0, longest_link) : fragment).split('/');
  const runs = [];
  let double = false;
  for (const segment of segments) {
    if (segment === double_segment && runs.length > 0) {
      double = true;
    } else if (program_names.includes(segment)) {
      runs.push({ program: segment, inputs: [] });
    } else if (runs.length > 0 && segment !== '') {
      runs[runs.length - 1].inputs.push(decoded_value(segment));
    } else if (runs.length === 0) {
      break;
    }
  }
  return {
    runs: runs.slice(0, 2).map(run => ({ program: run.program, inputs: run.inputs.slice(0, 2 + whole_lines_of(run.program)) })),
    cut: cut,
    double: double,
    more_runs: runs.length > 2,
  };
}

// What opening `runs` (runs_of_fragment) types: the program to start, and the replay's steps,
// each { line } to type and send or { keep: true } to keep the run once it has ended. For two
// runs the first is ended with RETURN at its pause and kept, another RETURN starts the program
// again, and the second's values follow once it asks for them (each after its prompt, in the
// console and in the transcript). Two runs of different programs cannot be compared: the second
// alone is opened.
export function link_replay(runs) {
  const mixed = runs.length === 2 && runs[1].program !== runs[0].program;
  const used = mixed ? runs.slice(1) : runs;
  const steps = [];
  used.forEach((run, index) => {
    if (index > 0) {
      steps.push({ line: '' }, { keep: true }, { line: '' });
    }
    steps.push(...run.inputs.map(value => ({ line: value })));
  });
  return { program: used[0]?.program ?? null, steps, first_left_out: mixed };
}

// The program that opening the address's part after '#' starts: the one link_replay starts for
// its runs, or for an address that names none the first of `program_names`.
export function program_of_fragment(fragment, program_names, whole_lines_of = () => 0) {
  return link_replay(runs_of_fragment(fragment, program_names, whole_lines_of).runs).program ?? program_names[0];
}

// The lines that run a program from the float with bits `bits`, next to the start value of the
// run whose typed lines are `typed`: the same whole lines (g(x)), that float as its shortest
// decimal, and the same count.
export function neighbour_run_inputs(typed, bits, whole_lines = 0) {
  const inputs = dialogue_inputs(typed, whole_lines);
  const count = inputs[whole_lines + 1];
  return inputs.slice(0, whole_lines).concat([shortest_decimal(bits)], count === undefined ? [] : [count]);
}
