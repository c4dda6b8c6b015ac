// What the page saves, made in the page itself: the console's transcript, both plots as SVG
// files that stand on their own, and the values as CSV.

import { bits_of_step, steps_known } from '../model/orbit.js';
import { texts } from '../words/texts.js';

export function download(name, type, text) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type: type }));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

function escape_xml(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

// The attributes that make sense only inside the page: the keyboard's stop, a description that
// stands outside the figure.
const page_only_attributes = /\s(tabindex|aria-describedby|style)="[^"]*"/g;

// A plot as a file of its own: the serialized SVG without the page's attributes, with its size,
// and with `description` (the run it shows) as its desc, read out and shown as a tooltip by
// viewers.
export function standalone_svg(serialized, description, size) {
  const root_end = serialized.indexOf('>');
  let root = serialized.slice(0, root_end).replace(page_only_attributes, '');
  if (!/\swidth="/.test(root)) {
    root += ' width="' + size.width + '" height="' + size.height + '"';
  }
  let body = serialized.slice(root_end + 1);
  const desc = '<desc>' + escape_xml(description) + '</desc>';
  const title_end = body.indexOf('</title>');
  body = title_end === -1 ? desc + body
                          : body.slice(0, title_end + 8) + desc + body.slice(title_end + 8);
  return '<?xml version="1.0" encoding="UTF-8"?>\n' + root + '>' + body + '\n';
}

const csv_cell = text => (/[",\r\n]/.test(text) ? '"' + text.replace(/"/g, '""') + '"' : text);

// The values as CSV, lines ended by CR LF as spreadsheets expect: step, printed line, exact value,
// hexadecimal, for the start value and each known step; then the runs' link, when given. `runs`:
// the run shown, and the kept one beside it in a comparison, each { orbit, exact (bits → its
// texts), start (its start value's name) }. Two runs give each column twice, the kept run's
// second, as the table shows them; a step one run lacks is left empty.
export function values_csv(runs, link) {
  const header = texts.csv_header.split(',');
  const lines = [runs.length === 1 ? header : [header[0], ...header.slice(1).flatMap(column =>
    runs.map((run, index) => texts.column_of(column, run.start) + (index > 0 ? ' ' + texts.kept_mark : '')))]];
  const last = Math.max(...runs.map(run => steps_known(run.orbit)));
  for (let step = 0; step <= last; ++step) {
    const cells = runs.map(({ orbit, exact }) => {
      const bits = bits_of_step(orbit, step);
      if (bits === undefined) {
        return null;
      }
      const { decimal, hexadecimal } = exact(bits);
      return [step === 0 ? '' : orbit.printed[step - 1], decimal, hexadecimal];
    });
    if (cells.every(run_cells => run_cells === null)) {
      break;
    }
    lines.push([String(step), ...[0, 1, 2].flatMap(column => cells.map(run_cells => run_cells?.[column] ?? ''))]);
  }
  const text = lines.map(cells => cells.map(csv_cell).join(',')).join('\r\n') + '\r\n';
  return link === undefined ? text : text + texts.csv_link + ',"' + link.replace(/"/g, '""') + '"\r\n';
}

// The saved transcript: the console's text, and the link to its runs on a line of its own (the
// console may end inside a line, at a prompt or the pause).
export function transcript_file(text, link) {
  return text + (text === '' || text.endsWith('\n') ? '' : '\n') + texts.transcript_link(link);
}
