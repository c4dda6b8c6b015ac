// What the plots draw of a run, as values, before any pixel: pure functions of the orbit and the
// steps drawn and chosen, each with the rule it keeps (web/tests/unit/path_points.test.mjs).

import { value_of_step } from '../model/orbit.js';

// The cobweb's path up to step `drawn`: corners (x, x) on the diagonal and (x, next) on the curve,
// as far as the values are finite and known. Never a value past step `drawn`: in step and
// presentation mode the next value shows only once it is stepped to. `last_finite` is the last
// step drawn, or null when even the start value is not finite.
export function path_corners(orbit, drawn) {
  const corners = [];
  let last_finite = null;
  for (let n = 0; n <= drawn; ++n) {
    const x = value_of_step(orbit, n);
    if (x === undefined || !Number.isFinite(x)) {
      break;
    }
    corners.push([x, x]);
    const next = n < drawn ? value_of_step(orbit, n + 1) : undefined;
    if (Number.isFinite(next)) {
      corners.push([x, next]);
    }
    last_finite = n;
  }
  return { corners, last_finite };
}

// The chosen step in the cobweb, once it is drawn (the last step drawn included): its point on
// the diagonal and the segment that led there from the step before; null when nothing is
// chosen, the step is not drawn yet, or its value is not finite.
export function chosen_step_marks(orbit, selected, drawn) {
  if (selected === null || selected > drawn) {
    return null;
  }
  const x = value_of_step(orbit, selected);
  if (!Number.isFinite(x)) {
    return null;
  }
  const before = selected > 0 ? value_of_step(orbit, selected - 1) : undefined;
  return { point: x, segment: Number.isFinite(before) ? [[before, before], [before, x], [x, x]] : null };
}

// The ring in the distance plot: at the chosen step, on that step's distance (`distances` holds
// the distance of each drawn step); null where there is none to draw on a logarithmic axis.
export function chosen_distance(distances, selected) {
  const distance = selected === null ? undefined : distances[selected];
  return distance !== undefined && Number.isFinite(distance) && distance > 0
    ? { step: selected, distance: distance } : null;
}

// The values the view around a step frames: the steps from two before to two after it, as far
// as they are drawn and known.
export function values_around_step(orbit, step, drawn) {
  const values = [];
  for (let n = Math.max(0, step - 2); n <= Math.min(drawn, step + 2); ++n) {
    const value = value_of_step(orbit, n);
    if (value !== undefined) {
      values.push(value);
    }
  }
  return values;
}
