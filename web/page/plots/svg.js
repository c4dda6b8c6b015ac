// SVG elements made in the page, and the plots' colours (each at least 3:1 against the white
// ground, as lines of a figure need).

const svg_namespace = 'http://www.w3.org/2000/svg';

export const colours = {
  curve: '#1f4e9c', diagonal: '#4d4d4d', path: '#b3261e', axis: '#333333', chosen: '#6a1b9a',
  special: '#8a1c00', text: '#111111', ground: '#ffffff',
};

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

// A line of the legend: a stroke of the entry's colour and dashes, then its name.
export function legend_entries(entries, left, y) {
  const legend = element('g', { class: 'legend', 'font-size': 14, fill: colours.text });
  let x = left;
  for (const { name, colour, dashes } of entries) {
    legend.appendChild(element('line', { x1: x, y1: y - 4, x2: x + 26, y2: y - 4, stroke: colour,
                                         'stroke-width': 2.5, 'stroke-dasharray': dashes ?? '' }));
    legend.appendChild(element('text', { x: x + 32, y: y }, name));
    x += 32 + name.length * 7.6 + 16;
  }
  return legend;
}

// A name beside the left axis, turned upright, with an index ('x' and 'n+1' for xₙ₊₁).
export function vertical_name(x, y, name, index, font_size) {
  const text = element('text', { x: x, y: y, 'text-anchor': 'middle', stroke: 'none',
                                 'font-size': font_size, transform: 'rotate(-90 ' + x + ' ' + y + ')' }, name);
  if (index !== undefined) {
    text.appendChild(element('tspan', { dy: 5, 'font-size': font_size - 4 }, index));
  }
  return text;
}
