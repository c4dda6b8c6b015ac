// The distance |xₙ − x*| of each float from the real fixed point x*, on a logarithmic axis: a
// straight line of slope log₁₀ of the factor per step, as long as the step's own behaviour (not
// the spacing of the floats) sets the distance. A run kept for comparison is drawn dashed beside
// it, and where both end in a cycle, the step each enters it is marked.

import { chosen_distance } from './path_points.js';
import { draw_axis, fitting_ticks, power_ticks, widest_label } from './axes.js';
import { figure_frame, label_character_width, right_margin } from './plot_layout.js';
import { distance_of_step } from '../model/orbit.js';
import { colours, element, kept_dashes, legend_added_height, legend_entries, plot_font, vertical_name }
  from './svg.js';
import { texts } from '../words/texts.js';
import { draw_parts, set_changed_attributes } from './svg_parts.js';

export const distance_size = { width: 520, height: 340 };
// In the presentation the plot takes the cobweb's place, whose shape is near a square.
const presented_distance_size = { width: 520, height: 400 };

// The plot's box in `frame` (figure_frame): 78 units from the left, 16 from the top, 90 above the
// foot, room right of it for half the widest step label.
function distance_box(frame, widest_step_label) {
  const left = 78;
  return { left: left, top: 16, width: frame.width - right_margin(widest_step_label, 16) - left,
           height: frame.height - 90 };
}
const legend_top = frame => frame.height - 14;  // below the step axis's name
const legend_right = frame => frame.width - 10;

// The decades the axis spans: from the smallest to the largest positive finite distance, at
// least two of them; -9 to 0 when there is none.
export function distance_decades(distances) {
  const shown = distances.filter(d => d !== undefined && Number.isFinite(d) && d > 0);
  let low = shown.length === 0 ? -9 : Math.floor(Math.log10(Math.min(...shown)));
  // At most 10^308: the next power of ten is beyond the doubles (a distance in double reaches
  // 1.8·10^308), and an axis up to Infinity would draw nothing.
  let high = shown.length === 0 ? 0 : Math.min(308, Math.ceil(Math.log10(Math.max(...shown))));
  if (high - low < 2) {
    low -= 1;
    high += 1;
  }
  return { low, high };
}

function legend_of(program, names) {
  return names === null
    ? [{ name: program.fixed_point === null ? texts.no_fixed_point_legend
           : texts.distance_legend(program.fixed_point_text.slice(0, 12)), colour: colours.path, part: 'path' }]
    : [{ name: names.run, colour: colours.path, part: 'path' },
       { name: names.kept, colour: colours.kept, dashes: kept_dashes, part: 'kept-path' }];
}

function distances_of(orbit, drawn, fixed_point) {
  const distances = [];
  for (let n = 0; n <= drawn; ++n) {
    distances.push(distance_of_step(orbit, n, fixed_point));
  }
  return distances;
}

// `kept`: { orbit, cycle_begin } of a run drawn beside it, with `cycle_begin` the step from which
// the run shown ends in its cycle, both null without a comparison; `names` the legend's names.
// `presenting`: drawn for the presentation, its type larger (figure_frame).
export function draw_distance(svg, { orbit, program, drawn, selected, kept = null, cycle_begin = null, names = null,
                                     presenting = false }) {
  const frame = figure_frame(presenting ? presented_distance_size : distance_size, presenting);
  const last = Math.max(drawn, 1);
  // As in the cobweb: the step labels of the box before its right margin is known are at least
  // as wide as those of the box it leaves.
  const step_ticks_in = width => fitting_ticks(0, last, 6, width, label_character_width)
      .filter(tick => Number.isInteger(tick.value));
  const box = distance_box(frame, widest_label(step_ticks_in(distance_box(frame, 0).width)));
  const step_ticks = step_ticks_in(box.width);
  const entries = legend_of(program, names);
  const height = frame.height + legend_added_height(entries, box.left, legend_right(frame));
  set_changed_attributes(svg, { 'font-family': plot_font,
                                // In a box taller than the figure (the presentation's), the figure
                                // stands at its top.
                                preserveAspectRatio: 'xMidYMin meet',
                                viewBox: '0 0 ' + frame.width + ' ' + height });
  const distances = distances_of(orbit, drawn, program.fixed_point);
  const kept_distances = kept === null ? [] : distances_of(kept.orbit, drawn, program.fixed_point);
  const decades = distance_decades(distances.concat(kept_distances));
  const to_x = n => box.left + (n / last) * box.width;
  const to_y = d => box.top + box.height -
                    ((Math.log10(d) - decades.low) / (decades.high - decades.low)) * box.height;
  const box_key = [box.left, box.top, box.width, box.height];
  draw_parts(svg, [
    { key: [], draw: () => element('title', { id: 'distance-title' }, texts.distance_title) },
    { key: [frame.width, height],
      draw: () => element('rect', { class: 'ground', x: 0, y: 0, width: frame.width, height: height,
                                    fill: colours.ground }) },
    { key: [...box_key, decades.low, decades.high], draw: () => distance_axis(box, decades) },
    { key: [...box_key, last, ...step_ticks.map(tick => tick.label)],
      draw: () => step_axis(box, last, step_ticks) },
    { key: null,
      draw: () => lines(distances, kept_distances, { kept, cycle_begin, selected, drawn, box, to_x, to_y }) },
    { key: [...entries.flatMap(entry => [entry.name, entry.part]), box.left, legend_top(frame), legend_right(frame)],
      draw: () => legend_entries(entries, box.left, legend_top(frame), legend_right(frame)) },
  ]);
}

// Each run's distances as far as drawn, where each enters its cycle, and the chosen step.
function lines(distances, kept_distances, { kept, cycle_begin, selected, drawn, box, to_x, to_y }) {
  const group = element('g', { class: 'lines' });
  const dot_size = drawn > 200 ? 3 : 5;
  if (kept !== null) {
    draw_line(group, kept_distances, to_x, to_y, { part: 'kept-path', colour: colours.kept, dashes: kept_dashes,
                                                   dot_size: dot_size - 1 });
    mark_cycle(group, box, kept.cycle_begin, to_x, 'kept-path', colours.kept, kept_dashes);
    mark_cycle(group, box, cycle_begin, to_x, 'path', colours.path, '2 3');
  }
  draw_line(group, distances, to_x, to_y, { part: 'path', colour: colours.path, dashes: '', dot_size: dot_size });
  const chosen = chosen_distance(distances, selected);
  if (chosen !== null) {
    group.appendChild(element('circle', { class: 'chosen-point', cx: to_x(chosen.step), cy: to_y(chosen.distance),
                                          r: 6, fill: 'none', stroke: colours.chosen, 'stroke-width': 2.5 }));
  }
  return group;
}

// The line through a run's distances, and a dot at each (a segment of no length with round ends).
function draw_line(group, distances, to_x, to_y, { part, colour, dashes, dot_size }) {
  const points = [];
  distances.forEach((d, n) => {
    if (d !== undefined && Number.isFinite(d) && d > 0) {
      points.push(to_x(n).toFixed(2) + ',' + to_y(d).toFixed(2));
    }
  });
  group.appendChild(element('polyline', { class: part === 'path' ? 'distance-path' : 'kept-distance-path',
                                          points: points.join(' '), fill: 'none', stroke: colour,
                                          'stroke-width': 1.2, 'stroke-dasharray': dashes,
                                          'data-steps': points.length }));
  group.appendChild(element('path', { class: part + '-dots', d: points.map(p => 'M' + p + 'h0').join(''),
                                      fill: 'none', stroke: colour, 'stroke-linecap': 'round',
                                      'stroke-width': dot_size }));
}

// The step from which a run ends in its cycle: a vertical line across the plot.
function mark_cycle(group, box, step, to_x, part, colour, dashes) {
  if (step === null || step === undefined) {
    return;
  }
  group.appendChild(element('line', { class: part + '-cycle', x1: to_x(step), x2: to_x(step), y1: box.top,
                                      y2: box.top + box.height, stroke: colour, 'stroke-width': 1.5,
                                      'stroke-dasharray': dashes, 'data-step': step }));
}

// The box, the logarithmic axis of the distances and both axes' names.
function distance_axis(box, decades) {
  const group = axes_group();
  group.appendChild(element('rect', { x: box.left, y: box.top, width: box.width, height: box.height, fill: 'none' }));
  const left = element('g', { class: 'y-axis', transform: 'translate(' + box.left + ',0)', stroke: 'none' });
  draw_axis(left, 'left', { domain: [Math.pow(10, decades.low), Math.pow(10, decades.high)],
                            range: [box.top + box.height, box.top], logarithmic: true,
                            // a label at most every 24 units: 8 outside the presentation
                            ticks: power_ticks(decades.low, decades.high,
                                               Math.max(2, Math.min(8, Math.floor(box.height / 24)))) });
  group.appendChild(left);
  group.appendChild(element('text', { x: box.left + box.width / 2, y: box.top + box.height + 38,
                                      'text-anchor': 'middle', stroke: 'none' }, texts.step_axis));
  group.appendChild(vertical_name(17, box.top + box.height / 2, texts.distance_axis, undefined, 14));
  return group;
}

// The axis of the steps, from 0 to the last one drawn: it moves at every step drawn.
function step_axis(box, last, step_ticks) {
  const group = axes_group();
  const bottom = element('g', { class: 'x-axis', transform: 'translate(0,' + (box.top + box.height) + ')',
                                stroke: 'none' });
  draw_axis(bottom, 'bottom', { domain: [0, last], range: [box.left, box.left + box.width],
                                ticks: step_ticks });
  group.appendChild(bottom);
  return group;
}

function axes_group() {
  return element('g', { class: 'axes', stroke: colours.axis, fill: colours.axis, color: colours.axis,
                        'font-size': 14 });
}
