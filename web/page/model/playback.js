// The pace of the drawing: a short run a step at a time, slow enough to follow; a long one within
// a few seconds. Pure arithmetic on the run's drawn count and the frame's time.

// Milliseconds between two drawn steps, for a run of `steps` known steps.
export function step_interval(steps) {
  return steps <= 60 ? 350 : Math.max(4000 / steps, 0);
}

// The steps drawn at time `now` (ms) while playing: `drawn` of `known` drawn at `last_time`
// (0: none drawn yet, the first step at once). Returns { drawn, last_time }.
export function advance(drawn, known, last_time, now) {
  const interval = step_interval(known);
  if (drawn >= known || (last_time !== 0 && now - last_time < interval)) {
    return { drawn, last_time };
  }
  const due = last_time === 0 ? 1 : interval === 0 ? known : Math.floor((now - last_time) / interval);
  return { drawn: Math.min(known, drawn + due), last_time: now };
}
