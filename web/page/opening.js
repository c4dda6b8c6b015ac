// The page before its main script runs: index.html runs this script where the console ends and
// the main script (start_page) once the first frame is painted, so that the page's first paint
// is its document's. That paint shows the console with the opening of the program the address
// opens (its title line and first prompt, which the build took from the program's own run:
// program-openings) and the header with its program buttons; lines typed meanwhile are kept
// and handed to the main script, which gives them to the program.

import { program_entries } from 'program-entries';
import { program_openings } from 'program-openings';
import { add_program_buttons } from './browser/program_buttons.js';
import { program_of_fragment } from './model/link.js';
import { function_lines } from './model/typed_function.js';

const names = Object.keys(program_entries);
const program = program_of_fragment(location.hash.slice(1), names, name => function_lines(program_entries[name]));
const opening = program_openings[program] ?? '';
if (opening !== '') {
  // The block the console's first run takes as its beginning (console_view.js, adopt_opening).
  const block = document.createElement('div');
  block.dataset.opening = program;
  block.textContent = opening;
  document.getElementById('console').append(block);
}
add_program_buttons(program_entries, document.getElementById('present'));

// RETURN on the input line before the main script listens: the line is kept, as the main
// script would send it.
const typed = document.getElementById('typed');
const typed_ahead = [];
function keep_typed_line(event) {
  if (event.key === 'Enter' && !event.isComposing) {
    event.preventDefault();
    typed_ahead.push(typed.value);
    typed.value = '';
  }
}
typed.addEventListener('keydown', keep_typed_line);

// The main script takes over the input line: the lines typed so far, in their order.
globalThis.page_opening = {
  hand_over() {
    typed.removeEventListener('keydown', keep_typed_line);
    return typed_ahead.splice(0);
  },
};

// The main script after the first frame is painted (a hidden page paints none: at once), and
// not before the document is parsed, which defines it; the keyboard on the input line first,
// without scrolling the page to it (on a phone the heading stays in view).
function start() {
  typed.focus({ preventScroll: true });
  globalThis.start_page();
}
function start_once_parsed() {
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', start, { once: true });
  } else {
    start();
  }
}
if (document.hidden) {
  setTimeout(start_once_parsed);
} else {
  requestAnimationFrame(() => setTimeout(start_once_parsed));
}
