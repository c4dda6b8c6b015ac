// The cobweb's view: a square [x_low, x_low + span] × [y_low, y_low + span] of values, so that
// y = x is the diagonal and a slope reads as it is. Pure arithmetic: the view that follows a run,
// the view around a chosen step, the transform { k, x, y } of the plot's pixels that a zoom or
// pan gesture makes (pixel p shown at k p + (x, y)), and the view it makes of a view.

// One factor for every zoom: a wheel notch, a key, a button.
export const zoom_step = 1.25;

// The view that shows every finite value among `values`, with a margin; a tiny or empty spread
// is widened so that the view never has a span of nothing.
export function automatic_view(values) {
  const finite = values.filter(Number.isFinite);
  if (finite.length === 0) {
    finite.push(0, 1);
  }
  let low = Math.min(...finite);
  const high = Math.max(...finite);
  let span = high - low;
  const smallest = Math.max(Math.abs(low), Math.abs(high), 1e-30) * 1e-6;
  if (span < smallest) {
    span = smallest;
    low = (low + high) / 2 - span / 2;
  }
  span *= 1.16;
  low -= span * 0.07;
  return { x_low: low, y_low: low, span: span };
}

// The view around a few values (the steps just before and after a chosen one): wide enough to
// tell neighbouring floats apart, as the attractor's two-cycle needs. Null without a finite value.
export function view_around(values) {
  const finite = values.filter(Number.isFinite);
  if (finite.length === 0) {
    return null;
  }
  const low = Math.min(...finite);
  const high = Math.max(...finite);
  const span = Math.max(high - low, Math.abs(high) * 1e-7, 1e-30) * 1.6;
  const centre = (low + high) / 2;
  return { x_low: centre - span / 2, y_low: centre - span / 2, span: span };
}

// The plot's pixel position of a value, and back. `box`: the square's left, top and size in the
// SVG's own units; y grows upwards in values and downwards in pixels.
export function pixel_of(view, box) {
  return {
    x: x => box.left + ((x - view.x_low) / view.span) * box.size,
    y: y => box.top + box.size - ((y - view.y_low) / view.span) * box.size,
  };
}

export const identity_transform = Object.freeze({ k: 1, x: 0, y: 0 });

// `transform` scaled by `factor` about the pixel `point` ({ x, y }): what lies at the point stays
// there.
export function scaled_about(transform, factor, point) {
  return { k: transform.k * factor, x: point.x - (point.x - transform.x) * factor,
           y: point.y - (point.y - transform.y) * factor };
}

// `transform` moved by `dx`, `dy` pixels.
export function moved_by(transform, dx, dy) {
  return { k: transform.k, x: transform.x + dx, y: transform.y + dy };
}

// Two fingers moved from the pixels `from` ([a, b]) to `to`: the transform scaled by how far
// they spread and moved with their midpoint, so that what lay under their midpoint stays under it.
export function pinched(transform, from, to) {
  const spread = ([a, b]) => Math.hypot(b.x - a.x, b.y - a.y);
  const middle = ([a, b]) => ({ x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 });
  const [before, after] = [middle(from), middle(to)];
  const scaled = scaled_about(transform, spread(to) / spread(from), before);
  return moved_by(scaled, after.x - before.x, after.y - before.y);
}

// The view seen after the transform { k, x, y } (pixel p shown at k p + (x, y)) of the plot that
// showed `view`: what lies at the square's corners once transformed.
export function transformed_view(view, transform, box) {
  const left_pixel = (box.left - transform.x) / transform.k;
  const bottom_pixel = (box.top + box.size - transform.y) / transform.k;
  return {
    x_low: view.x_low + ((left_pixel - box.left) / box.size) * view.span,
    y_low: view.y_low + ((box.top + box.size - bottom_pixel) / box.size) * view.span,
    span: view.span / transform.k,
  };
}
