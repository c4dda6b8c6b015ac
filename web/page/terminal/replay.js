// A link opened: its values typed into the input line as a person types them, a few characters
// at a time, each sent with RETURN once the program waits for input; between two runs a RETURN
// ends the first run's pause, and once that run has ended it is kept for comparison. Whatever
// the user types meanwhile stops the typing: the dialogue is theirs again.

import { page_state, run_finished } from '../model/state.js';
import { schedule_frame } from '../browser/frame.js';
import { report_link } from '../browser/dom.js';

let typed_element = null;  // the input line the values appear in
const tick_milliseconds = 40;
const ticks_per_line = 12;  // a line appears within half a second, however long

let plan = null;  // { steps, index, shown, timer, on_line, on_keep, on_end }

// `steps`: { line } to type and send, or { keep: true } to keep the run once it has ended.
// `on_line(text)` sends a line as RETURN would; `on_keep()` keeps the run shown; `on_end()`
// shows what waited for the typing's end (the address) once every step is done, or once the
// program asks for more than the steps give. Without steps it only stops a replay under way.
export function replay(steps, on_line, { on_keep = () => {}, on_end = () => {} } = {}) {
  stop_replay();
  if (steps.length === 0) {
    return;
  }
  plan = { steps: steps, index: 0, shown: null, timer: null, on_line: on_line, on_keep: on_keep, on_end: on_end };
  plan.timer = setInterval(tick, tick_milliseconds);
  report_link(true);
}

export function stop_replay() {
  if (plan !== null) {
    clearInterval(plan.timer);
    if (plan.shown !== null) {
      typed_element.value = '';
    }
    plan = null;
    report_link(false);
    schedule_frame();  // what waited for the typing's end (the address) is shown
  }
}

// Whether a link's values are being typed.
export function replaying() {
  return plan !== null;
}

// The program waits for a line with nothing typed ahead, or has ended (a line starts it anew).
function ready_for_line() {
  const run = page_state().run;
  return run !== null && run.module !== null && run_finished(run);
}

// The typing has ended by itself: what waited for it is shown in the same task as the page says
// so (data-link="typed"), not a frame later, when a Back may already have changed the address.
function end_replay() {
  const { on_end } = plan;
  stop_replay();
  on_end();
}

function tick() {
  const step = plan.steps[plan.index];
  if (step === undefined) {
    end_replay();
    return;
  }
  if (step.keep) {
    if (page_state().run.exited) {
      plan.on_keep();
      plan.index += 1;
    } else if (ready_for_line()) {
      end_replay();  // the program still asks for input: the link's first run is not complete
    }
    return;
  }
  if (plan.shown === null) {
    if (!ready_for_line()) {
      return;
    }
    plan.shown = 0;
  }
  if (plan.shown < step.line.length) {
    plan.shown = Math.min(step.line.length, plan.shown + Math.ceil(step.line.length / ticks_per_line));
    typed_element.value = step.line.slice(0, plan.shown);
    return;
  }
  typed_element.value = '';
  plan.shown = null;
  plan.index += 1;
  plan.on_line(step.line);
}

// The values are typed into `typed`; a key pressed or a paste into it by the user stops the
// typing.
export function set_up_replay(typed) {
  typed_element = typed;
  for (const kind of ['keydown', 'paste']) {
    typed_element.addEventListener(kind, event => {
      if (event.isTrusted && plan !== null) {
        stop_replay();
      }
    }, { capture: true });
  }
}
