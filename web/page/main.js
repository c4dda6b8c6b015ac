// The page: the programs, each in a console of its own, their floats drawn and listed. This module
// joins the parts: the buttons and keys, the frame's work, what a new run clears, the links that
// replay runs, and the presentation mode.

import { compared_run, kept_after_keeping, kept_after_new_run } from './model/comparison.js';
import { download, standalone_svg, values_csv } from './values/export.js';
import { copy_link, open_link, page_link, run_from_neighbour, show_link } from './links.js';
import { set_up_presentation } from './presentation.js';
import { clear_start_value, show_start_value } from './values/neighbours.js';
import { stop_replay } from './terminal/replay.js';
import { set_frame_work, schedule_frame } from './frame.js';
import { clear_typed, focus_typed, listen_for_lines } from './terminal/input.js';
import { values_around_step } from './plots/path_points.js';
import { advance, listed_note, play_button_label } from './plots/playback.js';
import { clear_plots, draw_plots_if_asked, following_view, known_steps, request_plots, run_description }
  from './plots/plots.js';
import { programs } from './model/programs.js';
import { on_runs, start_run, take_typed_line } from './run.js';
import { exact_texts, page } from './model/state.js';
import { announce, clear_terminal, show_console_text, transcript } from './terminal/terminal.js';
import { texts } from './texts.js';
import { clear_values, forget_selection, list_values, listen_to_table, select_step } from './values/values.js';
import { view_around, zoom_step } from './plots/view.js';
import { set_up_zoom, set_view, zoom_by } from './plots/zoom.js';
import { $, set_text } from './dom.js';

function set_playing(playing) {
  const run = page.run;
  run.playing = playing;
  if (playing) {
    run.last_step_time = 0;
    if (run.drawn >= known_steps() && run.exited) {
      run.drawn = 0;  // from the start again
      request_plots();
    }
  }
  schedule_frame();
}

function draw_to(step) {
  page.run.drawn = step;
  request_plots();
}

// Once a frame: the console's new lines, the counts, the next steps of the drawing, the plots if
// anything changed, the next rows of the table. Returns whether more frames are wanted.
function frame_work(now) {
  const run = page.run;
  show_console_text();
  const announcing = announce();
  const known = known_steps();
  if (run.playing) {
    const next = advance(run.drawn, known, run.last_step_time, now);
    if (next.drawn !== run.drawn) {
      draw_to(next.drawn);
    }
    run.last_step_time = next.last_time;
    if (run.drawn === known && known > 0 && run.exited) {
      run.playing = false;
    }
  }
  draw_plots_if_asked();
  const rows_to_come = list_values();
  const start_to_come = !show_start_value();
  show_link();
  set_text($('line-count'), String(run.orbit.result_lines));
  set_text($('drawn-count'), String(run.drawn));
  set_text($('step-count'), String(known));
  set_text($('listed-note'), listed_note(known, run.orbit.result_lines));
  set_text($('play'), play_button_label(run.playing, run.drawn, known));
  return (run.playing && run.drawn < known) || announcing || rows_to_come || (start_to_come && !run.exited);
}

on_runs(run => {
  page.kept = kept_after_new_run(page, run);
  for (const button of document.querySelectorAll('button[data-program]')) {
    button.setAttribute('aria-pressed', String(button.dataset.program === run.name));
  }
  forget_selection();
  clear_values();
  clear_start_value();
  set_view(null);
  clear_plots();
  clear_typed();
  set_playing(true);
}, () => request_plots());

set_frame_work(frame_work);
set_up_presentation(steps => {
  set_playing(false);
  draw_to(Math.max(0, Math.min(page.run.drawn + steps, known_steps())));
});
set_up_zoom(following_view, request_plots);
listen_for_lines(take_typed_line);
listen_to_table();

// A click on a result line selects its step; another click into the console (not one that
// selects text) puts the keyboard back on the input line.
$('terminal').addEventListener('click', event => {
  const line = event.target.closest?.('.result');
  if (line && Number(line.dataset.run) === page.run.number) {
    select_step(Number(line.dataset.step), false);
    return;
  }
  if (String(window.getSelection()) === '') {
    focus_typed();
  }
});

const buttons = {
  'next-step': () => {
    set_playing(false);
    draw_to(Math.min(page.run.drawn + 1, known_steps()));
  },
  'play': () => set_playing(!(page.run.playing && page.run.drawn < known_steps())),
  'to-end': () => {
    set_playing(false);
    draw_to(known_steps());
  },
  'zoom-in': () => zoom_by(1 / zoom_step),
  'zoom-out': () => zoom_by(zoom_step),
  // The view around the chosen step: the floats of the steps just before and after it. For the
  // attractor's two-cycle this shows the two floats apart.
  'zoom-step': () => {
    const run = page.run;
    const view = view_around(values_around_step(run.orbit, run.selected ?? run.drawn, run.drawn));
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
    download(texts.file_names.transcript(page.run.name), 'text/plain;charset=utf-8',
             transcript() + texts.transcript_link(page_link())),
  'save-cobweb': () => save_plot('cobweb', texts.file_names.cobweb),
  'save-distance': () => save_plot('distance', texts.file_names.distance),
  'save-values': () =>
    download(texts.file_names.values(page.run.name), 'text/csv;charset=utf-8',
             values_csv(page.run.orbit, bits => exact_texts(page.run, bits), page_link())),
  'copy-link': copy_link,
  'keep': () => {
    if (page.kept === null) {
      page.kept = kept_after_keeping(page);
    } else {
      page.kept = null;
    }
    clear_values();
    set_view(null);
    request_plots();
  },
  'run-below': () => {
    run_from_neighbour(-1);
    focus_typed();
  },
  'run-above': () => {
    run_from_neighbour(1);
    focus_typed();
  },
};
for (const [id, action] of Object.entries(buttons)) {
  $(id).addEventListener('click', action);
}

function save_plot(id, file_name) {
  const svg = $(id);
  const serialized = new XMLSerializer().serializeToString(svg);
  const size = { width: svg.viewBox.baseVal.width, height: svg.viewBox.baseVal.height };
  const kept = compared_run(page);
  const description = run_description(page.run) + (kept === null ? '' : '; ' + texts.compared_with(run_description(kept)));
  download(file_name(page.run.name), 'image/svg+xml',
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

// A button for each program, before the presentation's, in the order of the list of programs.
for (const [name, program] of Object.entries(programs)) {
  const button = document.createElement('button');
  button.type = 'button';
  button.dataset.program = name;
  button.setAttribute('aria-describedby', 'choose');
  button.textContent = program.title;
  $('present').before(button);
  button.addEventListener('click', () => {
    stop_replay();
    start_run(button.dataset.program);
    focus_typed();
  });
}
// The examples are links: a click opens the run it names, clicked twice as well.
for (const example of document.querySelectorAll('a.example, #run-link')) {
  example.addEventListener('click', event => {
    event.preventDefault();
    open_link(example.getAttribute('href').slice(1));
    focus_typed();
  });
}
window.addEventListener('hashchange', () => open_link(location.hash.slice(1)));
open_link(location.hash.slice(1));
focus_typed();
