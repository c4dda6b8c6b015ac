// SVG elements made in the page, and the plots' colours (each at least 3:1 against the white
// ground, as lines of a figure need). Each line drawn carries its part's class (curve, path,
// kept-path, ...): page.css gives the parts other colours in the dark; an exported file keeps
// these.

import { text_character_width, words_in_lines } from './plot_layout.js';

const svg_namespace = 'http://www.w3.org/2000/svg';

export const colours = {
  curve: '#1f4e9c', diagonal: '#4d4d4d', path: '#b3261e', kept: '#00695c', axis: '#333333', chosen: '#6a1b9a',
  special: '#8a1c00', text: '#111111', ground: '#ffffff',
};

// The dashes of a run kept for comparison, in every plot.
export const kept_dashes = '9 4';

// The plots' type, named in each SVG so that an exported one looks the same outside the page.
export const plot_font = 'DejaVu Sans, Verdana, Arial, sans-serif';

// An element with its attributes and, if given, its text.
export function element(name, attributes, text) {
  const node = document.createElementNS(svg_namespace, name);
  for (const [key, value] of Object.entries(attributes)) {
    node.setAttribute(key, String(value));
  }
  if (text !== undefined) {
    node.textContent = text;
  }
  return node;
}

// A point's coordinates as SVG writes them, kept within what a renderer draws without trouble.
const far_outside = 1e6;
export function clamp(pixel) {
  return Math.max(-far_outside, Math.min(far_outside, pixel));
}

// The legend: for each entry a stroke of its colour and dashes (with the class of the part it
// names), then its name; an entry that would pass `right` starts a new line, legend_line_height
// lower, and a name longer than the room a line gives is wrapped at its blanks.
const legend_line_height = 22;
const stroke_room = 32;  // the stroke and the gap after it

// Where each entry's stroke starts and the lines of its name: [{ x, line, names }], line 0 the
// first.
function legend_places(entries, left, right = Infinity) {
  const places = [];
  let x = left;
  let line = 0;
  const room = right - left - stroke_room;
  for (const { name } of entries) {
    const names = words_in_lines(name, Math.floor(room / text_character_width));
    const width = stroke_room + Math.max(...names.map(part => part.length)) * text_character_width;
    if (x > left && x + width > right) {
      x = left;
      ++line;
    }
    places.push({ x: x, line: line, names: names });
    line += names.length - 1;
    x = names.length > 1 ? Infinity : x + width + 16;  // after a wrapped name, the next line
  }
  return places;
}

// The height a legend adds to its figure beyond the first line: a line for each wrap.
export function legend_added_height(entries, left, right) {
  const places = legend_places(entries, left, right);
  const last = places[places.length - 1];
  return (last.line + last.names.length - 1) * legend_line_height;
}

export function legend_entries(entries, left, y, right = Infinity) {
  const legend = element('g', { class: 'legend', 'font-size': 14, fill: colours.text });
  const places = legend_places(entries, left, right);
  entries.forEach(({ colour, dashes, part }, index) => {
    const { x, line, names } = places[index];
    const baseline = y + line * legend_line_height;
    legend.appendChild(element('line', { class: part ?? '', x1: x, y1: baseline - 4, x2: x + 26, y2: baseline - 4,
                                         stroke: colour, 'stroke-width': 2.5, 'stroke-dasharray': dashes ?? '' }));
    const text = element('text', { x: x + stroke_room, y: baseline });
    // Each line but the last keeps its blank: the text reads as the name, wrapped or not.
    names.forEach((part_of_name, at) => {
      text.appendChild(element('tspan', { x: x + stroke_room, dy: at === 0 ? 0 : legend_line_height },
                               at < names.length - 1 ? part_of_name + ' ' : part_of_name));
    });
    legend.appendChild(text);
  });
  return legend;
}

// A name beside the left axis, turned upright, with an index ('x' and 'n+1' for xₙ₊₁).
export function vertical_name(x, y, name, index, font_size) {
  const text = element('text', { x: x, y: y, 'text-anchor': 'middle', stroke: 'none',
                                 'font-size': font_size, transform: 'rotate(-90 ' + x + ' ' + y + ')' }, name);
  if (index !== undefined) {
    text.appendChild(element('tspan', { dy: 5, 'font-size': Math.max(14, font_size - 4) }, index));
  }
  return text;
}
