// The page: the programs, each in a console of its own, their floats drawn and listed. This module
// runs once the page's first frame is painted (opening.js starts it, after showing the opening
// and keeping what is done meanwhile) and joins the parts: it sets each one up with its
// elements, turns the buttons and keys into the state's transitions, and once a frame passes the
// state one frame on and renders it (console, plots, table, counts, link); a new run clears what
// showed the last one.

import { compared_run } from './model/comparison.js';
import { comparison_ended, double_toggled, drawn_to_end, frame_passed, play_toggled, run_kept, stepped }
  from './model/page_state.js';
import { download, standalone_svg, transcript_file, values_csv } from './values/export.js';
import { copy_link, open_link, page_link, run_from_neighbour, show_link } from './links.js';
import { set_up_presentation } from './presentation.js';
import { clear_start_value, show_start_value } from './plots/neighbours.js';
import { set_up_replay, stop_replay } from './terminal/replay.js';
import { set_frame_work, schedule_frame } from './browser/frame.js';
import { clear_typed, focus_typed, set_up_input } from './terminal/input.js';
import { values_around_step } from './plots/path_points.js';
import { listed_note, play_button_label } from './plots/playback_words.js';
import { clear_plots, draw_plots_if_asked, following_view, request_plots } from './plots/plots.js';
import { run_description, start_value_name } from './words/run_description.js';
import { programs, whole_lines_of } from './model/programs.js';
import { steps_known, value_of_step } from './model/orbit.js';
import { on_runs, start_run, take_typed_line } from './run.js';
import { change_page, exact_texts, page_state, run_finished, when_page_changes } from './model/state.js';
import { announce, clear_terminal, mark_chosen_line, set_up_terminal, show_console_text, transcript }
  from './terminal/terminal.js';
import { texts } from './words/texts.js';
import { clear_values, forget_selection, list_values, select_step, set_up_values } from './values/values.js';
import { view_around, zoom_step } from './plots/view.js';
import { set_up_zoom, set_view, zoom_by } from './plots/zoom.js';
import { $, set_text } from './browser/dom.js';

// A transition of the page's state that needs the run's progress: its steps known so far and
// whether it is finished.
function change_with_progress(transition, ...parameters) {
  const { run } = page_state();
  change_page(transition, ...parameters, steps_known(run.orbit), run_finished(run));
}

// Once a frame: the console's new lines, the next steps of the drawing, the plots if the state
// changed, the next rows of the table, the counts. Returns whether more frames are wanted.
function frame_work(now) {
  show_console_text();
  const announcing = announce();
  const { run } = page_state();
  const known = steps_known(run.orbit);
  const state = change_page(frame_passed, now, known, run_finished(run));
  draw_plots_if_asked(state);
  // While presenting, the step drawn is marked: stepped by hand, it is brought into view; once
  // every step is drawn, the newest line is.
  const drawn_step = state.presenting && state.drawn > 0 ? state.drawn : null;
  const by_hand = state.presenting && !state.playing && state.drawn < known;
  mark_chosen_line(state.selected ?? drawn_step, by_hand ? 'line' : state.presenting ? 'end' : null);
  const rows_to_come = list_values();
  const start_to_come = !show_start_value();
  show_link(state);
  show_typed_function(state);
  set_text($('line-count'), String(run.orbit.result_lines));
  set_text($('drawn-count'), String(state.drawn));
  set_text($('step-count'), String(known));
  set_text($('listed-note'), listed_note(known, run.orbit.result_lines));
  set_text($('play'), play_button_label(state.playing, state.drawn, known));
  return (state.playing && state.drawn < known) || announcing || rows_to_come || (start_to_come && !run.exited);
}

// The field for g(x) shows the g of the iteration shown (typed in the console or opened by link)
// once it is typed, unless the user is typing into it.
let function_shown_for = null;  // the run whose g the field was given
function show_typed_function({ run, typed }) {
  const field = $('function-text');
  if (whole_lines_of(run.name) > 0 && typed.length > 0 && function_shown_for !== run) {
    function_shown_for = run;
    if (document.activeElement !== field) {
      field.value = typed[0];
    }
  }
}

when_page_changes(schedule_frame);
on_runs(run => {
  for (const button of document.querySelectorAll('button[data-program]')) {
    button.setAttribute('aria-pressed', String(button.dataset.program === run.name));
  }
  forget_selection();
  clear_values();
  clear_start_value();
  set_view(null);
  clear_plots(run);
  clear_typed();
  // On a projector a run started from a button further down (a neighbouring float, a kept run)
  // is shown where the mode shows every run: from the top, its console and its plot.
  if (page_state().presenting) {
    window.scrollTo(0, 0);
  }
}, () => request_plots());

set_frame_work(frame_work);
set_up_terminal($('console'), $('announce'));
set_up_input($('typed'), $('held-paste'), take_typed_line);
const done_ahead = globalThis.page_opening?.hand_over() ?? [];
set_up_replay($('typed'));
set_up_values(document.querySelector('#values thead tr'), document.querySelector('#values tbody'));
set_up_presentation(steps => change_page(stepped, steps, steps_known(page_state().run.orbit)));
set_up_zoom($('cobweb'), () => following_view(page_state()), request_plots, () => {
  const { run, drawn } = page_state();
  return value_of_step(run.orbit, drawn) ?? null;
});

// A click on a result line selects its step; another click into the console (not one that
// selects text) puts the keyboard back on the input line.
$('terminal').addEventListener('click', event => {
  const line = event.target.closest?.('.result');
  if (line && Number(line.dataset.run) === page_state().run.number) {
    select_step(Number(line.dataset.step), false);
    return;
  }
  if (String(window.getSelection()) === '') {
    focus_typed();
  }
});

// After a neighbour's run is started: the keyboard on the input line, or on a projector on the
// cobweb, where the keys (and a presenter's clicker) step through the drawing.
function focus_after_neighbour() {
  if (page_state().presenting) {
    $('cobweb').focus({ preventScroll: true });
  } else {
    focus_typed();
  }
}

const buttons = {
  'next-step': () => change_page(stepped, 1, steps_known(page_state().run.orbit)),
  'play': () => change_with_progress(play_toggled),
  'to-end': () => change_page(drawn_to_end, steps_known(page_state().run.orbit)),
  'zoom-in': () => zoom_by(1 / zoom_step),
  'zoom-out': () => zoom_by(zoom_step),
  // The view around the chosen step: the floats of the steps just before and after it. For the
  // attractor's two-cycle this shows the two floats apart.
  'zoom-step': () => {
    const { run, selected, drawn } = page_state();
    const view = view_around(values_around_step(run.orbit, selected ?? drawn, drawn));
    if (view !== null) {
      set_view(view);
    }
  },
  'reset-view': () => set_view(null),
  'clear': () => {
    clear_terminal();
    focus_typed();
  },
  'save-transcript': () =>
    download(texts.file_names.transcript(page_state().run.name), 'text/plain;charset=utf-8',
             transcript_file(transcript(), page_link())),
  'save-cobweb': () => save_plot('cobweb', texts.file_names.cobweb),
  'save-distance': () => save_plot('distance', texts.file_names.distance),
  'save-values': () => {
    const state = page_state();
    const runs = [state.run, compared_run(state)].filter(run => run !== null)
        .map(run => ({ orbit: run.orbit, exact: bits => exact_texts(run, bits), start: start_value_name(run) }));
    download(texts.file_names.values(state.run.name), 'text/csv;charset=utf-8', values_csv(runs, page_link()));
  },
  'copy-link': copy_link,
  'double': () => change_page(double_toggled),
  'keep': () => {
    change_page(page_state().kept === null ? run_kept : comparison_ended);
    clear_values();
    set_view(null);
  },
  'run-below': () => {
    run_from_neighbour(-1);
    focus_after_neighbour();
  },
  'run-above': () => {
    run_from_neighbour(1);
    focus_after_neighbour();
  },
};
for (const [id, action] of Object.entries(buttons)) {
  $(id).addEventListener('click', action);
}

function save_plot(id, file_name) {
  const svg = $(id);
  const serialized = new XMLSerializer().serializeToString(svg);
  const size = { width: svg.viewBox.baseVal.width, height: svg.viewBox.baseVal.height };
  const state = page_state();
  const kept = compared_run(state);
  const description = run_description(state.run) + (kept === null ? '' : '; ' + texts.compared_with(run_description(kept)));
  download(file_name(state.run.name), 'image/svg+xml',
           standalone_svg(serialized, texts.plot_description(description, page_link()), size));
}

// The tabs of a narrow screen: one part of the page at a time.
const main_element = document.querySelector('main');
for (const button of document.querySelectorAll('#tabs button')) {
  button.addEventListener('click', () => {
    main_element.dataset.tab = button.dataset.tab;
    for (const other of document.querySelectorAll('#tabs button')) {
      other.setAttribute('aria-pressed', String(other === button));
    }
    request_plots();
  });
}

// The program buttons (opening.js put them into the header): each starts its program.
for (const button of document.querySelectorAll('button[data-program]')) {
  button.addEventListener('click', () => {
    stop_replay();
    start_run(button.dataset.program);
    focus_typed();
  });
}
// The field for g(x): its text starts the iteration of one's own, typed into its dialogue as its
// first line; the console then asks for the start value and the count.
const function_program = Object.keys(programs).find(name => whole_lines_of(name) > 0);
$('function-form').hidden = function_program === undefined;
$('function-form').addEventListener('submit', event => {
  event.preventDefault();
  stop_replay();
  start_run(function_program, [$('function-text').value]);
  focus_typed();
});
// The examples are links: a click opens the run it names, clicked twice as well, and is an entry
// of the history (Back returns to what was shown before).
function open_example(address) {
  history.pushState(null, '', address);
  open_link(address.slice(1));
}
for (const example of document.querySelectorAll('a.example, #run-link')) {
  example.addEventListener('click', event => {
    event.preventDefault();
    if (example.classList.contains('example')) {
      open_example(example.getAttribute('href'));
    } else {
      open_link(example.getAttribute('href').slice(1));
    }
    focus_typed();
  });
}
window.addEventListener('hashchange', () => open_link(location.hash.slice(1)));
open_link(location.hash.slice(1));
// What the user did before this script ran (opening.js kept it) stops a link's typing and is
// done now, in its order: a line typed goes to the program, a program chosen, a g(x) sent or an
// example clicked starts a run.
for (const action of done_ahead) {
  stop_replay();
  if (action.example !== undefined) {
    open_example(action.example);
  } else if (action.program !== undefined) {
    start_run(action.program);
  } else if (action.function_text !== undefined) {
    start_run(function_program, [action.function_text]);
  } else {
    take_typed_line(action.line);
  }
}
