// The cobweb diagram: the curve y = f(x), the diagonal y = x, and the path of the iteration from
// (x₀, x₀) up or down to (x₀, x₁), across to (x₁, x₁), and so on, each float as the step returned
// it; axes with values and names, a legend, the chosen step, and a step that overflowed marked at
// the plot's edge with its words. A run kept for comparison is drawn beneath, dashed, in a
// colour of its own, as far as the run shown is drawn.

import { draw_axis, fitting_ticks, linear_ticks, widest_label } from './axes.js';
import { value_of_step } from '../model/orbit.js';
import { cobweb_box, figure_frame, label_character_width, note_lines, note_position } from './plot_layout.js';
import { clamp, colours, element, kept_dashes, legend_added_height, legend_entries, plot_font, vertical_name }
  from './svg.js';
import { texts } from '../words/texts.js';
import { pixel_of } from './view.js';
import { chosen_step_marks, path_corners } from './path_points.js';
import { draw_parts, set_changed_attributes } from './svg_parts.js';

export const cobweb_size = { width: 520, height: 560 };
// The legend's three entries need nearly the figure's whole width: from 16 units in to 10 units
// before its right edge; its first line's baseline 84 units below the square (below the x
// labels and the axis's name), the figure's foot 16 units below its last line.
const legend_left = 16;
const legend_right = frame => frame.width - 10;
const legend_top = box => box.top + box.size + 84;
const curve_samples = 240;

// The legend's entries: the curve, the diagonal, and each run's path (named by `names` when a
// run is kept beside it).
function legend_of(program, names) {
  const entries = [
    { name: program.curve_name, colour: colours.curve, part: 'curve' },
    { name: texts.diagonal_legend, colour: colours.diagonal, dashes: '6 4', part: 'diagonal' }];
  if (names === null) {
    entries.push({ name: texts.path_legend, colour: colours.path, part: 'path' });
  } else {
    entries.push({ name: names.run, colour: colours.path, part: 'path' },
                 { name: names.kept, colour: colours.kept, dashes: kept_dashes, part: 'kept-path' });
  }
  return entries;
}

// The figure's height in `frame` below the square `box`: one more line of legend each time it
// wraps.
function cobweb_height(program, names, frame, box) {
  return legend_top(box) + 16 + legend_added_height(legend_of(program, names), legend_left, legend_right(frame));
}

// Draws the figure into `svg`, each of its parts anew only when what it shows changed
// (svg_parts.js). `special`: the first drawn step that left the finite floats, or null. `kept`:
// { orbit, special } of a run drawn beside it, and `names` the legend's names of both runs; both
// null without one. `presenting`: drawn for the presentation, its type larger (figure_frame).
// Returns the square the plot took, for the zoom's pixel arithmetic.
export function draw_cobweb(svg, { orbit, program, view, drawn, selected, special, kept = null, names = null,
                                   presenting = false }) {
  const frame = figure_frame(cobweb_size, presenting);
  const y_ticks = linear_ticks(view.y_low, view.y_low + view.span, 5);
  const x_ticks_in = size => fitting_ticks(view.x_low, view.x_low + view.span, 5, size, label_character_width);
  // The x labels of the square before its right margin is known are at least as wide as those of
  // the square it leaves (fewer ticks need no more decimals).
  const widest_x = widest_label(x_ticks_in(cobweb_box(widest_label(y_ticks), 0, frame.width).size));
  const box = cobweb_box(widest_label(y_ticks), widest_x, frame.width);
  const x_ticks = x_ticks_in(box.size);
  const to = pixel_of(view, box);
  const point = (x, y) => to.x(x).toFixed(3) + ',' + clamp(to.y(y)).toFixed(3);
  const height = cobweb_height(program, names, frame, box);
  set_changed_attributes(svg, { 'font-family': plot_font,
                                // In a box taller than the figure (the presentation's), the figure
                                // stands at its top.
                                preserveAspectRatio: 'xMidYMin meet',
                                viewBox: '0 0 ' + frame.width + ' ' + height });
  const square = [box.left, box.top, box.size];
  const shown = [view.x_low, view.y_low, view.span, ...square, box.name_x];
  const [, , , , plot] = draw_parts(svg, [
    { key: [program.curve_name],
      draw: () => element('title', { id: 'cobweb-title' }, texts.cobweb_title(program.curve_name)) },
    { key: square, draw: () => clip_of(box) },
    { key: [frame.width, height],
      draw: () => element('rect', { class: 'ground', x: 0, y: 0, width: frame.width, height: height,
                                    fill: colours.ground }) },
    { key: shown, draw: () => axes(view, box, x_ticks, y_ticks) },
    { key: [], draw: () => element('g', { 'clip-path': 'url(#cobweb-clip)' }) },
    { key: [program.curve_name, names?.run, names?.kept, legend_top(box), legend_right(frame)],
      draw: () => legend_entries(legend_of(program, names), legend_left, legend_top(box), legend_right(frame)) },
  ]);
  // The curve of a typed g(x) is its run's step: a new run draws it anew.
  draw_parts(plot, [
    { key: [orbit, program.curve_name, ...shown], draw: () => curve_and_diagonal(program, view, to) },
    { key: null, draw: () => paths(orbit, { drawn, selected, special, kept, box, to, point }) },
  ]);
  return box;
}

// The square the plot's lines are clipped to.
function clip_of(box) {
  const clip = element('clipPath', { id: 'cobweb-clip' });
  clip.appendChild(element('rect', { x: box.left, y: box.top, width: box.size, height: box.size }));
  const defs = element('defs', {});
  defs.appendChild(clip);
  return defs;
}

function curve_and_diagonal(program, view, to) {
  const group = element('g', { class: 'curve-and-diagonal' });
  group.appendChild(curve(program, view, to));
  group.appendChild(element('line', { class: 'diagonal', x1: to.x(view.x_low), y1: clamp(to.y(view.x_low)),
                                      x2: to.x(view.x_low + view.span), y2: clamp(to.y(view.x_low + view.span)),
                                      stroke: colours.diagonal, 'stroke-width': 1.5, 'stroke-dasharray': '6 4' }));
  return group;
}

// The runs' paths as far as drawn, the chosen step and the overflows' notes.
function paths(orbit, { drawn, selected, special, kept, box, to, point }) {
  const plot = element('g', { class: 'paths' });
  // The overflows' words are drawn last, over every path, each on a halo of the ground's colour:
  // no path crosses them. The run shown has its note nearest the plot's edge, the other run's
  // next to it.
  const notes = [];  // [value before the overflow, the overflow, class prefix, colour]
  if (kept !== null) {
    const kept_last = draw_path(plot, kept.orbit, drawn, point, { part: 'kept-path', colour: colours.kept,
                                                                    dashes: kept_dashes, start_class: 'kept-start' });
    if (kept.special !== null && kept.special.step > 0 && kept_last !== null) {
      notes.push([value_of_step(kept.orbit, kept_last), kept.special, 'kept-', colours.kept]);
    }
  }
  const last_finite = draw_path(plot, orbit, drawn, point, { part: 'path', colour: colours.path, dashes: '',
                                                          start_class: 'start' });
  if (special !== null && special.step > 0 && last_finite !== null) {
    notes.unshift([value_of_step(orbit, last_finite), special, '', colours.special]);
  }
  mark_chosen(plot, chosen_step_marks(orbit, selected, drawn), point, to);
  for (const [last_value, note, prefix, colour] of notes) {
    special_line(plot, last_value, note, box, to, prefix, colour);
  }
  let lines_before = 0;
  for (const [last_value, note, prefix, colour] of notes) {
    lines_before += special_words(plot, { last_value, special: note, box, to, prefix, colour,
                                          lines_before: prefix === '' ? 0 : Math.max(lines_before, 1) });
  }
  return plot;
}

function axes(view, box, x_ticks, y_ticks) {
  const group = element('g', { class: 'axes', stroke: colours.axis, 'font-size': 14, fill: colours.axis,
                               color: colours.axis });
  group.appendChild(element('rect', { x: box.left, y: box.top, width: box.size, height: box.size,
                                      fill: 'none', 'stroke-width': 1 }));
  const bottom = element('g', { class: 'x-axis', transform: 'translate(0,' + (box.top + box.size) + ')',
                                stroke: 'none' });
  draw_axis(bottom, 'bottom', { domain: [view.x_low, view.x_low + view.span],
                                range: [box.left, box.left + box.size], ticks: x_ticks });
  const left = element('g', { class: 'y-axis', transform: 'translate(' + box.left + ',0)', stroke: 'none' });
  draw_axis(left, 'left', { domain: [view.y_low, view.y_low + view.span],
                            range: [box.top + box.size, box.top], ticks: y_ticks });
  group.append(bottom, left);
  const x_name = element('text', { class: 'axis-name x', x: box.left + box.size / 2, y: box.top + box.size + 42,
                                   'text-anchor': 'middle', stroke: 'none', 'font-size': 17 }, 'x');
  x_name.appendChild(element('tspan', { dy: 5, 'font-size': 14 }, 'n'));
  group.appendChild(x_name);
  const y_name = vertical_name(box.name_x, box.top + box.size / 2, 'x', 'n+1', 17);
  y_name.setAttribute('class', 'axis-name y');
  group.appendChild(y_name);
  return group;
}

function curve(program, view, to) {
  const samples = [];
  for (let i = 0; i <= curve_samples; ++i) {
    const x = view.x_low + (view.span * i) / curve_samples;
    const y = program.curve(x);
    if (Number.isFinite(y)) {
      samples.push(to.x(x).toFixed(2) + ',' + clamp(to.y(y)).toFixed(2));
    }
  }
  return element('polyline', { class: 'curve', points: samples.join(' '), fill: 'none',
                               stroke: colours.curve, 'stroke-width': 2 });
}

// The path up to step `drawn`, as far as its values are finite and known, in the `look` of its
// run ({ part, colour, dashes, start_class }); returns the last step drawn, or null when even the start value
// is not finite.
function draw_path(plot, orbit, drawn, point, look) {
  const { corners, last_finite } = path_corners(orbit, drawn);
  const points = corners.map(([x, y]) => point(x, y));
  plot.appendChild(element('polyline', { class: look.part, points: points.join(' '), fill: 'none',
                                         stroke: look.colour, 'stroke-width': 1.6, 'stroke-dasharray': look.dashes,
                                         'data-steps': last_finite ?? 0 }));
  if (last_finite !== null) {
    const [cx, cy] = points[0].split(',');
    plot.appendChild(element('circle', { class: look.start_class, cx: cx, cy: cy, r: 4, fill: look.colour,
                                         stroke: 'none' }));
  }
  return last_finite;
}

// The step that overflowed: a dotted line from the last finite value to the edge it ran over
// (special_line), and its words inside the plot beside it (special_words), in the colour of its
// run.
function special_line(plot, last_value, special, box, to, prefix, colour) {
  const x = to.x(last_value);
  plot.appendChild(element('line', { class: prefix + 'special-line', x1: x, y1: clamp(to.y(last_value)), x2: x,
                                     y2: special.value > 0 ? box.top : box.top + box.size,
                                     stroke: colour, 'stroke-width': 2, 'stroke-dasharray': '2 3' }));
}

// Returns the lines the words took. `lines_before`: the lines of notes nearer the edge.
function special_words(plot, { last_value, special, box, to, prefix, colour, lines_before }) {
  const upwards = special.value > 0;
  const line_height = 17;
  const lines = note_lines(special.words, box.left, box.left + box.size);
  const place = note_position(to.x(last_value) + 6, Math.max(...lines.map(line => line.length)), box.left,
                              box.left + box.size);
  // Upwards from the top edge's first line on; downwards ending on the bottom edge's last line.
  const first = upwards ? box.top + 20 + lines_before * line_height
                        : box.top + box.size - 8 - (lines_before + lines.length - 1) * line_height;
  const text = element('text', { class: prefix + 'special-mark', x: place.x, y: first, 'text-anchor': place.anchor,
                                 'font-size': 14, fill: colour, stroke: colours.ground, 'stroke-width': 5,
                                 'stroke-linejoin': 'round', 'paint-order': 'stroke' });
  // Each line but the last keeps its blank: the text reads as the words, wrapped or not.
  lines.forEach((line, index) => {
    text.appendChild(element('tspan', { x: place.x, dy: index === 0 ? 0 : line_height },
                             index < lines.length - 1 ? line + ' ' : line));
  });
  plot.appendChild(text);
  return lines.length;
}

// The chosen step (chosen_step_marks): the segment that led to it and its point.
function mark_chosen(plot, marks, point, to) {
  if (marks === null) {
    return;
  }
  if (marks.segment !== null) {
    plot.appendChild(element('polyline', { class: 'chosen-step', fill: 'none', stroke: colours.chosen,
                                           'stroke-width': 3.5,
                                           points: marks.segment.map(([x, y]) => point(x, y)).join(' ') }));
  }
  const x = marks.point;
  plot.appendChild(element('circle', { class: 'chosen-point', cx: to.x(x), cy: clamp(to.y(x)), r: 6,
                                       fill: 'none', stroke: colours.chosen, 'stroke-width': 2.5 }));
}
