// A mutation round over the page's code: each mutant is one small change a slip of the hand
// could make (a comparison off by one, a sign, a dropped clause), applied alone to a copy of
// web/page; the unit tests (web/tests/unit, under node) run against it. A mutant is caught when
// they fail. Prints, by folder, how many were caught, and each survivor with what a user would
// see of it.
//
//   node web/tests/mutation_round.mjs [--jobs N]
//
// It needs web/node_modules (npm ci). A mutant whose text is not found exactly once in its file
// stops the round: the table must follow the code.

import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = join(dirname(fileURLToPath(import.meta.url)), '..');
const root = join(web, '..');

const mutants = [
  // model/
  ['model/page_state.js', 'drawn: Math.max(state.drawn, step)', 'drawn: state.drawn',
   'a step chosen ahead of the drawing shows in neither plot'],
  ['model/page_state.js', 'playing: !(next.drawn === known && known > 0 && finished)',
   'playing: !(next.drawn === known && known > 0)', 'the drawing stops while the program still runs'],
  ['model/page_state.js', 'drawn: Math.max(0, Math.min(state.drawn + steps, known))',
   'drawn: Math.min(state.drawn + steps, known)', '← steps back before the start value'],
  ['model/page_state.js', 'drawn: state.drawn >= known && finished ? 0 : state.drawn',
   'drawn: state.drawn >= known ? 0 : state.drawn', 'play restarts a running program\'s drawing from 0'],
  ['model/state.js', 'run.exited || (run.waiting !== null && run.input.length === 0)', 'run.exited',
   'play at the closing pause does nothing'],
  ['model/page_state.js', 'kept === state.run ? state.typed : state.kept_typed', 'state.kept_typed',
   'the link of a comparison loses the kept run\'s values'],
  ['model/page_state.js', '{ ...state, kept, kept_typed: state.typed }', '{ ...state, kept, kept_typed: [] }',
   'a kept run opens from its link without values'],
  ['model/comparison.js', 'run !== null && run.orbit.start_bits !== null ? run', 'run !== null ? run',
   'a run with no start value is kept: "?" in the legend'],
  ['model/comparison.js', 'kept !== null && kept.name !== started.name', 'kept !== null && kept.name === started.name',
   'a kept run is dropped by a run of its own program'],
  ['model/comparison.js', 'kept !== null && kept !== run ? kept', 'kept !== null ? kept',
   'the run is compared with itself'],
  ['model/playback.js', 'drawn: Math.min(known, drawn + due)', 'drawn: drawn + due',
   'the drawing runs past the known steps'],
  ['model/playback.js', 'steps <= 60 ? 350', 'steps <= 60 ? 35', 'a short run flashes by too fast to follow'],
  ['model/measures.js', 'count < 2 ? null', 'count < 1 ? null', 'a factor "measured" from one quotient'],
  ['model/measures.js', 'Math.floor(quotient) + 1', 'Math.ceil(quotient)',
   'the predicted overflow step one early where the quotient is whole'],
  ['model/measures.js', 'for (let n = 1; n <= steps; ++n)', 'for (let n = 1; n < steps; ++n)',
   'a difference in the last common step not found'],
  ['model/orbit.js', 'return Math.min(orbit.result_lines, listed_steps_limit);', 'return orbit.result_lines;',
   'the plots ask for steps past the listed ones'],
  ['model/orbit.js', 'if (orbit.printed.length < listed_steps_limit) {', 'if (orbit.printed.length <= listed_steps_limit) {',
   'one printed line kept past the limit'],
  ['model/floats.js', 'digits < 9', 'digits < 8', 'a float that needs nine digits has no shortest decimal'],
  ['model/floats.js', '0x00000001 : 0x80000001', '0x00000001 : 0x80000000',
   'the float below 0 is -0 instead of the smallest negative float'],
  ['model/number_line.js', "d < 0n ? -1 : d > 0n ? 1 : 0", "d < 0n ? 1 : d > 0n ? -1 : 0",
   '"darunter" and "darüber" exchanged'],
  ['model/link.js', 'const cut = fragment.length > longest_link;', 'const cut = fragment.length >= longest_link;',
   'a link of exactly the longest length said to be cut'],
  ['model/link.js', 'if (program_names.includes(text) || text === double_segment) {', 'if (text === double_segment) {',
   'a value named like a program opens that program'],
  // plots/
  ['plots/path_points.js', 'selected === null || selected > drawn', 'selected === null || selected >= drawn',
   'the chosen step unmarked when it is the last step drawn'],
  ['plots/path_points.js', 'const next = n < drawn ?', 'const next = n <= drawn ?',
   'the path drawn half a step ahead'],
  ['plots/path_points.js', 'distances[selected]', 'distances[selected - 1]', 'the ring on the step before'],
  ['plots/path_points.js', 'n <= Math.min(drawn, step + 2)', 'n <= step + 2',
   'the view around a step frames values not drawn yet'],
  ['plots/view.js', '1e-30) * 1.6', '1e-30) * 0.6', 'the view around a step narrower than its values'],
  ['plots/view.js', 'low -= span * 0.07', 'low += span * 0.07', 'the lowest value on the plot\'s edge'],
  ['plots/view.js', 'span: view.span / transform.k', 'span: view.span * transform.k',
   'zooming in shows more instead of less'],
  ['plots/view.js', 'x: point.x - (point.x - transform.x) * factor', 'x: point.x - (point.x + transform.x) * factor',
   'the wheel zooms about another point than the pointer'],
  ['plots/view.js', 'spread(to) / spread(from)', 'spread(from) / spread(to)', 'spreading two fingers zooms out'],
  ['plots/zoom.js', "event.ctrlKey || document.activeElement === svg", "event.ctrlKey",
   'the wheel does not zoom the focused plot'],
  ['plots/measures.js', 'for (let n = 0; n <= last; ++n)', 'for (let n = 0; n < last; ++n)',
   'an overflow in the last drawn step not named'],
  ['plots/measures.js', 'cycle.period === 1', 'cycle.period === 2', 'a fixed point called a two-cycle'],
  ['plots/axes.js', "exponent < 0 ? '⁻'", "exponent > 0 ? '⁻'", 'tick exponents with the wrong sign'],
  ['plots/axes.js', 'Math.ceil((high_power - low_power) / count)', 'Math.floor((high_power - low_power) / count)',
   'more powers of ten than fit the distance axis'],
  ['plots/distance.js', 'if (high - low < 2) {', 'if (high - low < 1) {',
   'the distance axis spans a single decade'],
  ['plots/cobweb.js', 'mark_chosen(plot, chosen_step_marks(orbit, selected, drawn), point, to);', '',
   'the chosen step never marked in the cobweb'],
  ['plots/playback_words.js', 'playing && drawn < known ?', 'playing && drawn <= known ?',
   'the play button says "Pause" when all is drawn'],
  ['plots/playback_words.js', 'result_lines > known ?', 'result_lines >= known ?',
   'a note of steps left out where none are'],
  ['plots/neighbours.js', '$(\'run-below\').disabled = below === undefined;', '$(\'run-below\').disabled = false;',
   'a neighbour button for a float that has none'],
  // values/
  ['values/rows.js', 'step === 0 ? [texts.start_row', 'step === 1 ? [texts.start_row',
   'the start row numbered as a step'],
  ['values/rows.js', 'step === first_difference ? cells[0] + texts.difference_mark',
   'step !== first_difference ? cells[0] + texts.difference_mark', 'every row but the first difference marked'],
  ['values/export.js', 'for (let step = 0; step <= last; ++step)',
   'for (let step = 0; step < last; ++step)', 'the CSV without its last step'],
  ['values/export.js', ".replace(/</g, '&lt;')", '', 'a description with "<" breaks the saved SVG'],
  ['values/values.js', 'if (listed === differs_from) {', 'if (listed === differs_from + 1) {',
   'the row after the first difference highlighted'],
  ['model/page_state.js', 'Math.min(rows - 1, ', 'Math.min(rows, ', '↓ on the last row chooses a row not there'],
  // terminal/
  ['terminal/console_text.js', '++seen === limit', '++seen === limit + 1', 'one line more kept than the scrollback'],
  ['terminal/console_text.js', 'if (line.length <= longest_shown_line) {', 'if (line.length < longest_shown_line) {',
   'a line of exactly the longest length shortened'],
  ['terminal/terminal.js', 'count_result_lines(orbit, block.lines - wanted);', 'count_result_lines(orbit, block.lines);',
   'the line count too high after a repeated tail'],
  ['terminal/console_text.js', 'end - 1 > start && code >= 0xd800', 'end - 1 >= start && code >= 0xd800',
   'a chunk of typed text may be empty: the program reads the end of its input'],
  ['terminal/replay.js', 'if (page_state().run.exited) {', 'if (true) {',
   'a link keeps its first run before it has ended'],
  // words/
  ['words/texts.js', "side > 0 ? 'darunter' : 'darüber'", "side > 0 ? 'darüber' : 'darunter'",
   'the typed value said to lie on the wrong side'],
  ['words/run_description.js', 'if (orbit.start_bits === null) {', 'if (orbit.start_bits !== null) {',
   'a run described without its start value'],
  // the top
  ['model/link.js', 'mixed ? runs.slice(1) : runs', 'mixed ? runs.slice(0, 1) : runs',
   'a link of two programs opens the first, not the second'],
  ['model/link.js', 'count === undefined ? [] : [count]', '[]', 'a neighbour run asks again for the count'],
  ['links.js', '  change_page(link_opened, double);\n', '', 'a link opened during a comparison keeps the old kept run'],
  ['main.js', "'next-step': () => change_page(stepped, 1,", "'next-step': () => change_page(stepped, 2,",
   '"Nächster Schritt" skips a step'],
  ['presentation.js', 'ArrowLeft: -1', 'ArrowLeft: 1', '← steps forward in the presentation'],
];

const jobs = Number(process.argv[process.argv.indexOf('--jobs') + 1]) || 4;

// A copy of what the unit tests need: the page, the tests, the list of programs and each
// program's page entry, the libraries.
function make_copy() {
  const copy = mkdtempSync(join(tmpdir(), 'page-mutant-'));
  cpSync(join(web, 'page'), join(copy, 'web', 'page'), { recursive: true });
  cpSync(join(web, 'tests', 'unit'), join(copy, 'web', 'tests', 'unit'), { recursive: true });
  symlinkSync(join(web, 'node_modules'), join(copy, 'web', 'node_modules'));
  symlinkSync(join(root, 'programs.cmake'), join(copy, 'programs.cmake'));
  for (const entry of readdirSync(root, { withFileTypes: true })) {
    if (entry.isDirectory() && readdirSync(join(root, entry.name)).includes('page_entry.js')) {
      symlinkSync(join(root, entry.name), join(copy, entry.name));
    }
  }
  return copy;
}

function unit_tests_fail(copy) {
  return new Promise(resolve => {
    const child = spawn(process.execPath, ['--test', join(copy, 'web', 'tests', 'unit') + '/'], { stdio: 'ignore' });
    child.on('exit', status => resolve(status !== 0));
  });
}

for (const [file, from, , why] of mutants) {
  const count = readFileSync(join(web, 'page', file), 'utf8').split(from).length - 1;
  if (count !== 1) {
    console.error(`${file}: "${from}" found ${count} times (${why})`);
    process.exit(2);
  }
}
if (await unit_tests_fail(make_copy())) {
  console.error('the unit tests fail on the unchanged page');
  process.exit(2);
}

const results = [];
let next = 0;
async function worker() {
  const copy = make_copy();
  while (next < mutants.length) {
    const index = next++;
    const [file, from, to, why] = mutants[index];
    const path = join(copy, 'web', 'page', file);
    const original = readFileSync(path, 'utf8');
    writeFileSync(path, original.replace(from, to));
    results[index] = { file, why, caught: await unit_tests_fail(copy) };
    writeFileSync(path, original);
  }
  rmSync(copy, { recursive: true });
}
await Promise.all(Array.from({ length: jobs }, worker));

const folder_of = file => (file.includes('/') ? file.split('/')[0] + '/' : 'top');
const folders = new Map();
for (const result of results) {
  const tally = folders.get(folder_of(result.file)) ?? { caught: 0, all: 0 };
  tally.all += 1;
  tally.caught += result.caught ? 1 : 0;
  folders.set(folder_of(result.file), tally);
}
for (const [folder, { caught, all }] of folders) {
  console.log(`${folder.padEnd(10)} ${caught}/${all} caught`);
}
const caught = results.filter(result => result.caught).length;
console.log(`all        ${caught}/${results.length} caught by the unit tests`);
for (const result of results.filter(r => !r.caught)) {
  console.log(`survived: ${result.file}: ${result.why}`);
}
