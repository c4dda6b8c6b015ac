// The page before its main script runs: index.html runs this script where the console ends and
// the main script (start_page) once the first frame is painted, so that the page's first paint
// is its document's. That paint shows the console with the opening of the program the address
// opens (its title line and first prompt, which the build took from the program's own run:
// program-openings) and the header with its program buttons; what is typed or chosen meanwhile
// is kept and handed to the main script, which does it then.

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

// What the user does before the main script listens, kept in its order for the main script to
// do then: a line sent with RETURN on the input line ({ line }), a program button clicked
// ({ program }), g(x) submitted ({ function_text }; the form would otherwise be sent as a new
// address), an example of the introduction clicked ({ example }: its address, an entry of the
// history once the main script opens it). Other buttons do nothing until then.
const typed = document.getElementById('typed');
const form = document.getElementById('function-form');
const header = document.querySelector('header');
const done_ahead = [];
function keep_typed_line(event) {
  if (event.key === 'Enter' && !event.isComposing) {
    event.preventDefault();
    done_ahead.push({ line: typed.value });
    typed.value = '';
  }
}
function keep_choice_made(event) {
  const button = event.target.closest?.('button[data-program]');
  const example = event.target.closest?.('a.example');
  if (button) {
    done_ahead.push({ program: button.dataset.program });
  } else if (example) {
    event.preventDefault();
    done_ahead.push({ example: example.getAttribute('href') });
  }
}
function keep_function_sent(event) {
  event.preventDefault();
  done_ahead.push({ function_text: document.getElementById('function-text').value });
}
typed.addEventListener('keydown', keep_typed_line);
header.addEventListener('click', keep_choice_made);
form.addEventListener('submit', keep_function_sent);

// The main script takes over: what was done so far, in its order.
globalThis.page_opening = {
  hand_over() {
    typed.removeEventListener('keydown', keep_typed_line);
    header.removeEventListener('click', keep_choice_made);
    form.removeEventListener('submit', keep_function_sent);
    return done_ahead.splice(0);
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
