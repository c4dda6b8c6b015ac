// The table of values, a batch of rows a frame (rows.js: what a row holds), beside a kept run
// with both runs' columns and the first step whose printed lines differ marked; and the chosen
// step, marked in the table and in the console and shown in both plots.

import { compared_run } from '../model/comparison.js';
import { steps_known } from '../model/orbit.js';
import { chosen_after_move, step_chosen } from '../model/page_state.js';
import { start_value_name } from '../words/run_description.js';
import { first_difference } from '../model/measures.js';
import { change_page, exact_texts, page_state } from '../model/state.js';
import { comparison_row_cells, row_cells } from './rows.js';
import { texts } from '../words/texts.js';
import { $, set_text } from '../browser/dom.js';

let values_head = null;  // the table's row of column names
let values_body = null;
const rows_per_frame = 40;
let listed_for = null;  // the runs the rows are of: the run shown and the kept one
let listed = 0;         // rows in the table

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
  const both = column => [texts.column_of(column, start_value_name(run)),
                          texts.column_of(column, start_value_name(kept)) + ' ' + texts.kept_mark];
  values_head.replaceChildren(...[step, ...both(printed), ...both(exact), ...both(hexadecimal)].map(header_cell));
}

// Adds the next rows; returns whether rows are still to come.
// On paper the table shows its first and its last rows (print.css hides those between).
const printed_rows = { first: 25, last: 5 };

export function list_values() {
  const state = page_state();
  const run = state.run;
  if (run.module === null || run.orbit.start_bits === null) {
    return false;
  }
  const kept = compared_run(state);
  const runs = run.number + '/' + (kept?.number ?? '');
  if (listed_for !== runs) {
    listed_for = runs;
    values_body.textContent = '';
    listed = 0;
    set_columns(run, kept);
  }
  const differs_from = kept === null ? null : first_difference(run.orbit, kept.orbit);
  const known = steps_known(run.orbit);
  const fragment = document.createDocumentFragment();
  for (let added = 0; listed <= known && added < rows_per_frame; ++added) {
    const exact = bits => exact_texts(run, bits);
    const cells = kept === null ? row_cells(run.orbit, listed, exact)
      : comparison_row_cells(run.orbit, kept.orbit, listed, exact, bits => exact_texts(kept, bits), differs_from);
    if (cells === null) {
      break;
    }
    const row = document.createElement('tr');
    row.dataset.step = String(listed);
    if (listed === differs_from) {
      row.classList.add('first-difference');
    }
    row.tabIndex = -1;
    const hexadecimal_from = cells.length - (kept === null ? 1 : 2);  // the last column, or two
    cells.forEach((text, index) => {
      const cell = row.insertCell();
      cell.textContent = text;
      if (index >= hexadecimal_from) {
        cell.className = 'hexadecimal';
      }
    });
    fragment.appendChild(row);
    listed += 1;
  }
  values_body.appendChild(fragment);
  set_text($('rows-not-printed'), listed > printed_rows.first + printed_rows.last
    ? texts.rows_not_printed(printed_rows.first, listed - printed_rows.last - 1) : '');
  if (values_body.querySelector('tr[tabindex="0"]') === null && values_body.firstChild !== null) {
    values_body.firstChild.tabIndex = 0;
  }
  return listed <= known;
}

export function clear_values() {
  values_body.textContent = '';
  listed_for = null;
  set_text($('rows-not-printed'), '');
}

function unmark() {
  for (const marked of values_body.querySelectorAll('.chosen')) {
    marked.classList.remove('chosen');
  }
}

// Chooses a step: its row is marked; the state's chosen step is drawn in both plots and marked
// in the console.
export function select_step(step, move_focus) {
  const before = page_state();
  if (change_page(step_chosen, step, steps_known(before.run.orbit)) === before) {
    return;
  }
  unmark();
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
}

// The table's row of column names `head` and its body `body`. A click on a row chooses it; the
// arrow keys choose the one before or after.
export function set_up_values(head, body) {
  values_head = head;
  values_body = body;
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
      select_step(chosen_after_move(page_state().selected, moves[event.key], listed), true);
    }
  });
}

export function forget_selection() {
  unmark();
}
