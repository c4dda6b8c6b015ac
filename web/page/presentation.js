// The presentation mode: large type, the console and the cobweb side by side on a projector
// (presentation.css), the console's newest line always in view. Space, → and PageDown (a
// presenter's clicker sends it) draw the next step, ← and PageUp take the last one back, Home goes
// back to the start value, End draws every step, F goes full screen and back, D shows the distance
// plot in the cobweb's place and back, Esc leaves the mode,
// wherever the keyboard is; the others wherever it is but in a text field or the values table
// (Space also not on a button or a link, which it presses). A run started while presenting (a
// link opened, a program chosen) waits at its start value.

import { presentation_set, presented_plot_switched } from './model/page_state.js';
import { change_page, page_state } from './model/state.js';
import { request_plots } from './plots/plots.js';
import { $ } from './browser/dom.js';
import { scroll_console_to_bottom } from './terminal/console_view.js';

export function presenting() {
  return page_state().presenting;
}

// Full screen, or back: the browser may refuse (a page in a frame, a browser without it), and
// then the mode goes on in the window.
function toggle_full_screen() {
  if (document.fullscreenElement) {
    document.exitFullscreen?.().catch(() => {});
  } else {
    document.documentElement.requestFullscreen?.().catch(() => {});
  }
}

function set_presenting(on) {
  change_page(presentation_set, on);
  document.body.classList.toggle('presenting', on);
  document.body.classList.remove('distance-shown');
  $('present').setAttribute('aria-pressed', String(on));
  if (on) {
    window.scrollTo(0, 0);  // the mode is laid out for the screen from its top
    $('cobweb').focus({ preventScroll: true });  // the keys step through the drawing, not the input line
    scroll_console_to_bottom();  // the newest line in view, as it stays while presenting
  }
  request_plots();
}

// `step_by(steps)` draws that many steps more (or fewer).
export function set_up_presentation(step_by) {
  $('present').addEventListener('click', () => set_presenting(!presenting()));
  document.addEventListener('keydown', event => {
    if (!presenting() || event.ctrlKey || event.altKey || event.metaKey) {
      return;
    }
    if (event.key === 'Escape') {  // from the input line too (the browser leaves full screen itself)
      set_presenting(false);
      return;
    }
    if (event.target.closest?.('input, textarea, #values') ||
        (event.key === ' ' && event.target.closest?.('button, a'))) {
      return;
    }
    if (event.key === 'f' || event.key === 'F') {
      event.preventDefault();
      toggle_full_screen();
      return;
    }
    if (event.key === 'd' || event.key === 'D') {
      event.preventDefault();
      const { distance_shown } = change_page(presented_plot_switched);
      document.body.classList.toggle('distance-shown', distance_shown);
      request_plots();
      return;
    }
    const moves = { ' ': 1, ArrowRight: 1, PageDown: 1, ArrowLeft: -1, PageUp: -1, Home: -Infinity, End: Infinity };
    if (event.key in moves) {
      event.preventDefault();
      event.stopPropagation();
      step_by(moves[event.key]);
    }
  }, { capture: true });
}
