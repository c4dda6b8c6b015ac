// Which steps of a run the page shows: `drawn`, the steps the plots have drawn, and `selected`,
// the step chosen in the table or the console (or null). Pure: each change takes those fields of
// the run and returns the new ones.

// Choosing step `step` of a run with `known` steps: a step ahead of the drawing is drawn up to
// it at once, so that both plots show what was chosen. Null for a step the run does not have.
export function after_choosing({ drawn }, step, known) {
  if (!Number.isInteger(step) || step < 0 || step > known) {
    return null;
  }
  return { selected: step, drawn: Math.max(drawn, step) };
}
