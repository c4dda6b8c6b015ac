// The table of values, a batch of rows a frame (rows.js: what a row holds); and the chosen
// step, marked in the table and in the console and shown in both plots.

import { steps_known } from '../model/orbit.js';
import { request_plots } from '../plots/plots.js';
import { exact_texts, page } from '../model/state.js';
import { row_cells } from './rows.js';

const values_body = document.querySelector('#values tbody');
const rows_per_frame = 40;

// Adds the next rows; returns whether rows are still to come.
export function list_values() {
  const run = page.run;
  if (run.module === null || run.orbit.start_bits === null) {
    return false;
  }
  const known = steps_known(run.orbit);
  const fragment = document.createDocumentFragment();
  for (let added = 0; run.listed <= known && added < rows_per_frame; ++added) {
    const cells = row_cells(run.orbit, run.listed, bits => exact_texts(run, bits));
    if (cells === null) {
      break;
    }
    const row = document.createElement('tr');
    row.dataset.step = String(run.listed);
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
}

function unmark() {
  for (const marked of document.querySelectorAll('.chosen')) {
    marked.classList.remove('chosen');
  }
}

// Chooses a step: its row and its console line are marked, both plots show it.
export function select_step(step, move_focus) {
  const run = page.run;
  if (step < 0 || step > steps_known(run.orbit)) {
    return;
  }
  unmark();
  run.selected = step;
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
  if (run.drawn < step) {
    run.drawn = step;
  }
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
