// The page's one piece of shared state: the run that the console, the plots and the table show
// (the program running, or the one that ran last), and a run kept to be drawn beside it (or
// null). Each module reads them here; run.js replaces the run, comparison.js keeps one.

export const page = { run: null, kept: null };

export function new_run(name, number, orbit) {
  return {
    name: name, number: number, module: null, exited: false, abandoned: false,
    input: [], input_offset: 0, waiting: null,  // typed text not yet read, and the read waiting
    typed: [],                                  // every line typed for the run
    orbit: orbit,                               // the run's floats and printed lines
    console_spans: [],                          // the console's span of each listed step
    console_spans_closed: false,                // lines of it dropped unseen: no more spans
    drawn: 0, selected: null, playing: true, last_step_time: 0,
    listed: 0,                                  // rows in the table
    exact: new Map(),                           // the exact texts asked for, by bit pattern
  };
}

// The exact decimal and hexadecimal texts of a float, asked of the run's program (its own
// printing, in the module) once for each float. Called directly, not by ccall: while the
// program waits for input, ccall would answer with a promise; the two functions never wait.
export function exact_texts(run, bits) {
  let found = run.exact.get(bits);
  if (found === undefined) {
    const module = run.module;
    found = {
      decimal: module.UTF8ToString(module._page_exact_decimal(bits)),
      hexadecimal: module.UTF8ToString(module._page_exact_hexadecimal(bits)),
    };
    run.exact.set(bits, found);
  }
  return found;
}
