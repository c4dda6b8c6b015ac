// A run again in double precision beside its floats: the same start value (the float the
// program read, which double holds exactly) and the same steps, each rounded to double instead of
// float. The step is the program's equation (its page entry's `double_function`) or the g(x)
// typed, read and evaluated by the program's expression layer in double; the page computes
// nothing of it itself. Only what that layer evaluates exactly in double is offered.

import { float_of_bits } from './floats.js';

// Why a step has no run in double, by the layer's answer: 1 a function correctly rounded in
// float only, 2 a number not read exactly in double, 3 a text it cannot read.
export const double_offered = 0;

// The values of the run in double: `start`, then `steps` steps of `step(x)`.
export function double_values(step, start, steps) {
  const values = [start];
  for (let n = 0; n < steps; ++n) {
    values.push(step(values[n]));
  }
  return values;
}

// The first step whose value is not finite: { step, value } (value 0 for NaN); null when every
// value is finite.
export function first_infinite_step(values) {
  const step = values.findIndex(value => !Number.isFinite(value));
  return step < 0 ? null : { step, value: Number.isNaN(values[step]) ? 0 : values[step] };
}

// The run in double of `run`, with the step `text`, over its `steps` known steps: { offer, orbit }
// (orbit null unless offered), asked of the run's module. The last answer is kept: the plots ask
// once a frame.
let last = null;
export function double_run(run, text, steps) {
  if (last !== null && last.run === run && last.text === text && last.steps === steps) {
    return last.answer;
  }
  let answer = { offer: 3, orbit: null };
  const module = run.module;
  if (module !== null && !run.failed && run.orbit.start_bits !== null) {
    try {
      module.stringToUTF8(text, module._page_double_text(), module._page_double_text_capacity());
      const offer = module._page_double_function();
      answer = offer !== double_offered ? { offer, orbit: null } : {
        offer, orbit: { double_values: double_values(x => module._page_double_step(x), float_of_bits(run.orbit.start_bits), steps) },
      };
    } catch {
      run.failed = true;  // the module aborted (its onAbort has ended the run)
    }
  }
  last = { run, text, steps, answer };
  return answer;
}
