// The start value among the floats: a number line through the float it was read as and its two
// neighbours, each at its true place (the spacing below a power of two is half the one above),
// with the typed decimal marked where it lies between them. The exact values stand below the
// line in the page, from the programs' own printing.

import { element, colours, plot_font } from './svg.js';
import { position_between } from '../model/number_line.js';
import { texts } from '../words/texts.js';

export const number_line_size = { width: 520, height: 96 };
const left = 40;
const right = 480;
const axis_y = 44;

// `floats`: the exact decimal texts { below, read, above } (below or above null at the end of
// the floats); `typed`: the start value as typed.
export function draw_number_line(svg, { floats, typed }) {
  svg.textContent = '';
  svg.setAttribute('font-family', plot_font);
  svg.appendChild(element('title', { id: 'number-line-title' }, texts.number_line_title));
  svg.appendChild(element('rect', { class: 'ground', x: 0, y: 0, width: number_line_size.width,
                                    height: number_line_size.height, fill: colours.ground }));
  const lowest = floats.below ?? floats.read;
  const highest = floats.above ?? floats.read;
  const place = text => {
    const at = lowest === highest ? 0.5 : position_between(text, lowest, highest);
    return at === null ? null : left + at * (right - left);
  };
  svg.appendChild(element('line', { class: 'axis-line', x1: left - 20, x2: right + 20, y1: axis_y, y2: axis_y,
                                    stroke: colours.axis, 'stroke-width': 1.5 }));
  const marks = [[floats.below, texts.below, 'middle'], [floats.read, texts.read_as, 'middle'],
                 [floats.above, texts.above, 'middle']];
  for (const [text, name, anchor] of marks) {
    const x = text === null ? null : place(text);
    if (x === null) {
      continue;
    }
    const read = text === floats.read;
    svg.appendChild(element('line', { class: read ? 'read-float' : 'neighbour-float', x1: x, x2: x,
                                      y1: axis_y - 12, y2: axis_y + 12,
                                      stroke: read ? colours.path : colours.axis, 'stroke-width': read ? 3 : 2 }));
    svg.appendChild(element('text', { class: 'float-name', x: x, y: axis_y - 18, 'text-anchor': anchor,
                                      'font-size': 14, fill: colours.text }, name));
  }
  const typed_x = place(typed);
  if (typed_x !== null) {
    svg.appendChild(element('path', { class: 'typed-mark', d: 'M' + typed_x + ',' + (axis_y + 4) + 'l-7,13h14z',
                                      fill: colours.curve }));
    const shown = typed.length > 40 ? typed.slice(0, 39) + '…' : typed;
    const anchor = typed_x < left + 80 ? 'start' : typed_x > right - 80 ? 'end' : 'middle';
    svg.appendChild(element('text', { class: 'typed-name', x: typed_x, y: axis_y + 36, 'text-anchor': anchor,
                                      'font-size': 14, fill: colours.text }, texts.typed + ': ' + shown));
  }
}
