// Zoom and pan of the cobweb: the mouse wheel with Ctrl, or once the plot has been clicked or
// has the keyboard; dragging with the mouse's main button; two fingers on a screen (one finger
// scrolls the page, as it does everywhere else); + − 0 and the arrow keys; the buttons. Every
// zoom uses one factor, and draws at the next frame. The gestures are the page's own few lines
// over pointer events: the page needs no animated transition, which a zoom library brings.
//
// The view follows the run until the user zooms or pans: then the view shown at that moment
// becomes the base, and the transform of the plot's pixels (view.js) acts on it. A reset follows
// the run again.

import { identity_transform, moved_by, pinched, pixel_of, scaled_about, transformed_view, zoom_step } from './view.js';

let svg = null;                    // the cobweb
let transform = identity_transform;
let base = null;                   // the view the transform acts on; null: the view follows the run
let box = null;                    // the plot's square, as last drawn
let follow_view = null;            // () => the view that follows the run
let drawn_value = () => null;      // () => the value of the step drawn last, or null
let redraw = () => {};

// A point of an event in the plot's own units (its viewBox), where the box is.
function plot_point({ clientX, clientY }) {
  const matrix = svg.getScreenCTM();
  if (matrix === null) {
    return { x: clientX, y: clientY };
  }
  const point = new DOMPoint(clientX, clientY).matrixTransform(matrix.inverse());
  return { x: point.x, y: point.y };
}

// The user's gesture changes the transform: the view shown becomes the base it acts on.
function transform_to(next) {
  if (base === null) {
    base = follow_view();
  }
  transform = next;
  redraw();
}

// A wheel notch is one zoom step: a line (deltaMode 1) is a third of a notch, a page ten.
function wheel_factor(event) {
  const notches = event.deltaMode === 1 ? event.deltaY / 3 : event.deltaMode === 2 ? event.deltaY * 10
                                                                                    : event.deltaY / 100;
  return Math.pow(zoom_step, -notches);
}

function take_wheel(event) {
  if (!(event.ctrlKey || document.activeElement === svg) || box === null) {
    return;  // the page scrolls
  }
  event.preventDefault();
  transform_to(scaled_about(transform, wheel_factor(event), plot_point(event)));
}

// Dragging with the main button (not with Ctrl, which selects): the plot follows the mouse.
function take_mouse_down(event) {
  if (event.button !== 0 || event.ctrlKey || box === null) {
    return;
  }
  let last = plot_point(event);
  const move = moving => {
    const point = plot_point(moving);
    transform_to(moved_by(transform, point.x - last.x, point.y - last.y));
    last = point;
  };
  const no_selection = selecting => selecting.preventDefault();
  const end = () => {
    window.removeEventListener('mousemove', move);
    window.removeEventListener('mouseup', end);
    window.removeEventListener('selectstart', no_selection);
  };
  window.addEventListener('mousemove', move);
  window.addEventListener('mouseup', end);
  window.addEventListener('selectstart', no_selection);
}

// Two fingers: the plot is pinched; one finger is left to the page, which scrolls.
let fingers = null;  // the two touches' last points
const two_fingers = event => [...event.touches].slice(0, 2).map(plot_point);

function take_touch(event) {
  if (event.touches.length < 2 || box === null) {
    fingers = null;
    return;
  }
  event.preventDefault();
  const now = two_fingers(event);
  if (event.type === 'touchmove' && fingers !== null) {
    transform_to(pinched(transform, fingers, now));
  }
  fingers = now;
}

// Zoom and pan act on the plot `cobweb`; `view_that_follows()` is the view that follows the run,
// `draw()` asks for the plot to be drawn, `value_drawn_last()` is the value a zoom by key or
// button keeps in its place.
export function set_up_zoom(cobweb, view_that_follows, draw, value_drawn_last = () => null) {
  svg = cobweb;
  follow_view = view_that_follows;
  drawn_value = value_drawn_last;
  redraw = draw;
  svg.addEventListener('wheel', take_wheel, { passive: false });
  svg.addEventListener('mousedown', take_mouse_down);
  for (const kind of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
    svg.addEventListener(kind, take_touch, { passive: false });
  }
  svg.addEventListener('keydown', event => {
    const actions = {
      '+': () => zoom_by(1 / zoom_step), '=': () => zoom_by(1 / zoom_step), '-': () => zoom_by(zoom_step),
      '0': () => set_view(null),
      ArrowLeft: () => pan_by(-0.1, 0), ArrowRight: () => pan_by(0.1, 0),
      ArrowUp: () => pan_by(0, 0.1), ArrowDown: () => pan_by(0, -0.1),
    };
    const action = actions[event.key];
    if (action !== undefined) {
      event.preventDefault();
      action();
    }
  });
}

// The square the cobweb was last drawn in: the centre of a zoom by key or button.
export function set_plot_box(drawn_box) {
  box = drawn_box;
}

// The view to draw.
export function current_view() {
  return base === null ? follow_view() : transformed_view(base, transform, box);
}

// `factor` > 1 shows more (zooms out), about the step drawn last (its point on the diagonal), so
// that zooming in never loses it; about the plot's centre when that point is not in view.
export function zoom_by(factor) {
  if (box === null) {
    return;
  }
  let centre = { x: box.left + box.size / 2, y: box.top + box.size / 2 };
  const value = drawn_value();
  if (value !== null && Number.isFinite(value)) {
    const to = pixel_of(current_view(), box);
    const point = { x: to.x(value), y: to.y(value) };
    const inside = coordinate => coordinate >= 0 && coordinate <= box.size;
    if (inside(point.x - box.left) && inside(point.y - box.top)) {
      centre = point;
    }
  }
  transform_to(scaled_about(transform, 1 / factor, centre));
}

// Moves the view by a fraction of its span (right and up for positive fractions).
function pan_by(fraction_x, fraction_y) {
  if (box !== null) {
    transform_to(moved_by(transform, -fraction_x * box.size, fraction_y * box.size));
  }
}

// A view of the page's choosing (null: follow the run again).
export function set_view(view) {
  transform = identity_transform;
  base = view;
  redraw();
}
