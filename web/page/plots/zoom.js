// Zoom and pan of the cobweb, by d3-zoom's gestures: the mouse wheel with Ctrl, or once the plot
// has been clicked or has the keyboard; dragging with the mouse; two fingers on a screen (one
// finger scrolls the page, as it does everywhere else); + − 0 and the arrow keys; the buttons.
// Every zoom uses one factor, and draws at the next frame.
//
// The view follows the run until the user zooms or pans: then the view shown at that moment
// becomes the base, and d3-zoom's transform of the plot's pixels acts on it. A reset follows
// the run again.

import { select } from 'd3-selection';
import { zoom, zoomIdentity, zoomTransform } from 'd3-zoom';
import { transformed_view, zoom_step } from './view.js';

let svg = null;          // the cobweb
let selection = null;
let base = null;         // the view the transform acts on; null: the view follows the run
let box = null;          // the plot's square, as last drawn
let follow_view = null;  // () => the view that follows the run
let redraw = () => {};
let setting = false;     // the page sets the transform itself: no new base

const wheel_delta = event => {
  const notches = event.deltaMode === 1 ? event.deltaY / 3 : event.deltaMode === 2 ? event.deltaY * 10
                                                                                    : event.deltaY / 100;
  return -notches * Math.log2(zoom_step);
};

// Which events zoom or pan: the wheel only with Ctrl or on the focused plot; touches only with
// two fingers; the mouse's main button.
function takes(event) {
  if (event.type === 'wheel') {
    return event.ctrlKey || document.activeElement === svg;
  }
  if (event.type.startsWith('touch')) {
    return event.touches.length >= 2;
  }
  return !event.button && !event.ctrlKey;
}

const behaviour = zoom()
    .filter(takes)
    .wheelDelta(wheel_delta)
    .on('start', take_base)
    .on('zoom', () => {
      take_base();  // also for a wheel gesture begun before a reset, which starts no new one
      redraw();
    });

// The user zooms or pans: the view shown becomes the base the transform acts on.
function take_base() {
  if (!setting && base === null) {
    base = follow_view();
  }
}

// Zoom and pan act on the plot `cobweb`; `view_that_follows()` is the view that follows the run,
// `draw()` asks for the plot to be drawn.
export function set_up_zoom(cobweb, view_that_follows, draw) {
  svg = cobweb;
  selection = select(svg);
  follow_view = view_that_follows;
  redraw = draw;
  selection.call(behaviour).on('dblclick.zoom', null);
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

// The square the cobweb was last drawn in: d3-zoom's centre and extent.
export function set_plot_box(drawn_box) {
  box = drawn_box;
  behaviour.extent([[box.left, box.top], [box.left + box.size, box.top + box.size]]);
}

// The view to draw.
export function current_view() {
  return base === null ? follow_view() : transformed_view(base, zoomTransform(svg), box);
}

// `factor` > 1 shows more (zooms out), about the plot's centre.
export function zoom_by(factor) {
  behaviour.scaleBy(selection, 1 / factor);
}

// Moves the view by a fraction of its span (right and up for positive fractions).
function pan_by(fraction_x, fraction_y) {
  const k = zoomTransform(svg).k;
  behaviour.translateBy(selection, (-fraction_x * box.size) / k, (fraction_y * box.size) / k);
}

// A view of the page's choosing (null: follow the run again).
export function set_view(view) {
  setting = true;
  behaviour.transform(selection, zoomIdentity);
  setting = false;
  base = view;
  redraw();
}
