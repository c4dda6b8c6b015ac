// The table of values, a batch of rows a frame (rows.js: what a row holds), beside a kept run
// with both runs' columns and the first step whose printed lines differ marked; and the chosen
// step, marked in the table and in the console and shown in both plots.

import { compared_run } from '../model/comparison.js';
import { steps_known } from '../model/orbit.js';
import { after_choosing } from '../model/steps_shown.js';
import { shortest_decimal } from '../model/floats.js';
import { first_difference } from '../model/measures.js';
import { request_plots } from '../plots/plots.js';
import { exact_texts, page } from '../model/state.js';
import { comparison_row_cells, row_cells } from './rows.js';
import { texts } from '../texts.js';

const values_head = document.querySelector('#values thead tr');
const values_body = document.querySelector('#values tbody');
const rows_per_frame = 40;
let listed_for = null;  // the runs the rows are of: the run shown and the kept one

function header_cell(text) {
  const cell = document.createElement('th');
  cell.scope = 'col';
  cell.textContent = text;
  return cell;
}

// The columns, for the run shown alone or beside the kept one (each named by its start value).
function set_columns(run, kept) {
  const { step, printed, exact, hexadecimal } = texts.columns;
  if (kept === null) {
    values_head.replaceChildren(...[step, printed, exact, hexadecimal].map(header_cell));
    return;
  }
  const start_of = r => (r.orbit.start_bits === null ? '?' : shortest_decimal(r.orbit.start_bits));
  const both = column => [texts.column_of(column, start_of(run)),
                          texts.column_of(column, start_of(kept)) + ' ' + texts.kept_mark];
  values_head.replaceChildren(...[step, ...both(printed), ...both(exact), ...both(hexadecimal)].map(header_cell));
}

// Adds the next rows; returns whether rows are still to come.
export function list_values() {
  const run = page.run;
  if (run.module === null || run.orbit.start_bits === null) {
    return false;
  }
  const kept = compared_run(page);
  const runs = run.number + '/' + (kept?.number ?? '');
  if (listed_for !== runs) {
    listed_for = runs;
    values_body.textContent = '';
    run.listed = 0;
    set_columns(run, kept);
  }
  const differs_from = kept === null ? null : first_difference(run.orbit, kept.orbit);
  const known = steps_known(run.orbit);
  const fragment = document.createDocumentFragment();
  for (let added = 0; run.listed <= known && added < rows_per_frame; ++added) {
    const exact = bits => exact_texts(run, bits);
    const cells = kept === null ? row_cells(run.orbit, run.listed, exact)
      : comparison_row_cells(run.orbit, kept.orbit, run.listed, exact, bits => exact_texts(kept, bits), differs_from);
    if (cells === null) {
      break;
    }
    const row = document.createElement('tr');
    row.dataset.step = String(run.listed);
    if (run.listed === differs_from) {
      row.classList.add('first-difference');
    }
    row.tabIndex = -1;
    for (const text of cells) {
      row.insertCell().textContent = text;
    }
    fragment.appendChild(row);
    run.listed += 1;
  }
  values_body.appendChild(fragment);
  if (values_body.querySelector('tr[tabindex="0"]') === null && values_body.firstChild !== null) {
    values_body.firstChild.tabIndex = 0;
  }
  return run.listed <= known;
}

export function clear_values() {
  values_body.textContent = '';
  listed_for = null;
}

function unmark() {
  for (const marked of document.querySelectorAll('.chosen')) {
    marked.classList.remove('chosen');
  }
}

// Chooses a step: its row and its console line are marked, both plots show it.
export function select_step(step, move_focus) {
  const run = page.run;
  const shown = after_choosing(run, step, steps_known(run.orbit));
  if (shown === null) {
    return;
  }
  unmark();
  Object.assign(run, shown);
  const row = values_body.querySelector('tr[data-step="' + step + '"]');
  if (row !== null) {
    row.classList.add('chosen');
    for (const other of values_body.querySelectorAll('tr[tabindex="0"]')) {
      other.tabIndex = -1;
    }
    row.tabIndex = 0;
    if (move_focus) {
      row.focus();
    }
  }
  run.console_spans[step - 1]?.classList.add('chosen');
  request_plots();
}

// A click on a row chooses it; the arrow keys choose the one before or after.
export function listen_to_table() {
  values_body.addEventListener('click', event => {
    const row = event.target.closest('tr');
    if (row !== null) {
      select_step(Number(row.dataset.step), true);
    }
  });
  values_body.addEventListener('keydown', event => {
    const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: 10, PageUp: -10 };
    if (event.key in moves) {
      event.preventDefault();
      const run = page.run;
      select_step(Math.max(0, Math.min(run.listed - 1, (run.selected ?? 0) + moves[event.key])), true);
    }
  });
}

export function forget_selection() {
  unmark();
}
