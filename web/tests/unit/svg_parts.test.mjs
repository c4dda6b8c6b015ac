// A figure drawn in parts: a part is drawn again exactly when what it shows changed, in its own
// place, and a figure emptied in between is drawn whole.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { draw_parts } from '../../page/plots/svg_parts.js';

// As much of a DOM element as drawing in parts uses: its children, replaced in place or all at once.
function fixture_node(name) {
  const node = {
    name, parent: null, childNodes: [],
    replaceChildren(...children) {
      node.childNodes = children;
      children.forEach(child => { child.parent = node; });
    },
    replaceWith(other) {
      const siblings = node.parent.childNodes;
      siblings[siblings.indexOf(node)] = other;
      other.parent = node.parent;
      node.parent = null;
    },
  };
  return node;
}

// Draws the parts [name, key] into `parent`; returns the names of the parts drawn this time.
function draw(parent, parts) {
  const drawn = [];
  draw_parts(parent, parts.map(([name, key]) => ({
    key, draw: () => {
      drawn.push(name);
      return fixture_node(name);
    },
  })));
  return drawn;
}

test('a part is drawn again when its key changed, or always with a key of null', () => {
  const figure = fixture_node('svg');
  const view = { x: 1 };
  const cases = [
    // [what, parts [name, key], drawn this time]
    ['the first drawing draws every part',
     [['axes', [0, 1]], ['curve', [view]], ['path', null], ['legend', ['a']]],
     ['axes', 'curve', 'path', 'legend']],
    ['the same keys: only the part without one', [['axes', [0, 1]], ['curve', [view]], ['path', null], ['legend', ['a']]],
     ['path']],
    ['a value changed', [['axes', [0, 2]], ['curve', [view]], ['path', null], ['legend', ['a']]], ['axes', 'path']],
    ['an object with the same content is another object',
     [['axes', [0, 2]], ['curve', [{ x: 1 }]], ['path', null], ['legend', ['a']]], ['curve', 'path']],
    ['a key grew', [['axes', [0, 2]], ['curve', [view]], ['path', null], ['legend', ['a', undefined]]],
     ['curve', 'path', 'legend']],
  ];
  for (const [what, parts, expected] of cases) {
    assert.deepEqual(draw(figure, parts), expected, what);
    assert.deepEqual(figure.childNodes.map(node => node.name), parts.map(([name]) => name), what + ': in order');
  }
});

test('a part drawn again takes its old place; the others stay the same nodes', () => {
  const figure = fixture_node('svg');
  draw(figure, [['axes', [1]], ['curve', [1]], ['legend', [1]]]);
  const [axes, , legend] = figure.childNodes;
  draw(figure, [['axes', [1]], ['curve', [2]], ['legend', [1]]]);
  assert.equal(figure.childNodes[0], axes);
  assert.equal(figure.childNodes[2], legend);
  assert.equal(figure.childNodes[1].parent, figure);
  assert.equal(figure.childNodes.length, 3);
});

test('a figure emptied or filled by others since is drawn whole', () => {
  const figure = fixture_node('svg');
  const parts = [['title', []], ['axes', [1]], ['path', null]];
  draw(figure, parts);
  figure.replaceChildren(fixture_node('empty title'));
  assert.deepEqual(draw(figure, parts), ['title', 'axes', 'path'], 'emptied to its empty title');
  figure.childNodes[1].replaceWith(fixture_node('foreign'));
  assert.deepEqual(draw(figure, parts), ['title', 'axes', 'path'], 'a part replaced by another hand');
  assert.deepEqual(draw(figure, parts.slice(0, 2)), ['title', 'axes'], 'fewer parts than were drawn');
});
