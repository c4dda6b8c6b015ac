// A figure drawn as a row of parts, each drawn again only when what it shows changed. While a run
// is drawn step by step its path changes at every frame, its axes, curve and legend seldom: a
// frame that makes only the new path costs the script, and the browser's style, layout and paint
// of new elements, a fraction of a frame that makes the whole figure. On a busy machine that is
// the difference between a console that moves and one that stands still.

const drawn_parts = new WeakMap();  // a parent element -> { nodes, keys } of the parts drawn into it

// Whether a part drawn for `drawn` shows the same as one for `wanted`: two arrays of the same
// length whose entries are the same values (objects by identity). A key of null is never the same.
function same_key(drawn, wanted) {
  return drawn !== null && wanted !== null && drawn.length === wanted.length &&
         drawn.every((value, index) => Object.is(value, wanted[index]));
}

// Draws `parts` ([{ key, draw }], in the figure's order) into `parent`. A part whose key is the
// one it was drawn for stays as it is; any other is the node `draw()` returns, in its place. When
// `parent` holds anything but the parts drawn last (it was emptied, or holds a figure of another
// kind), every part is drawn. `key`: an array of everything the part's drawing depends on, or
// null for a part drawn every time. Returns the parts' nodes.
export function draw_parts(parent, parts) {
  const drawn = drawn_parts.get(parent);
  const intact = drawn !== undefined && drawn.nodes.length === parts.length &&
                 parent.childNodes.length === parts.length &&
                 drawn.nodes.every((node, index) => parent.childNodes[index] === node);
  let nodes;
  if (intact) {
    nodes = parts.map(({ key, draw }, index) => {
      if (same_key(drawn.keys[index], key)) {
        return drawn.nodes[index];
      }
      const node = draw();
      drawn.nodes[index].replaceWith(node);
      return node;
    });
  } else {
    nodes = parts.map(({ draw }) => draw());
    parent.replaceChildren(...nodes);
  }
  drawn_parts.set(parent, { nodes, keys: parts.map(({ key }) => key) });
  return nodes;
}

// Sets each attribute whose value differs: an attribute set again, even to its value, may make
// the browser lay out the figure anew.
export function set_changed_attributes(node, attributes) {
  for (const [name, value] of Object.entries(attributes)) {
    if (node.getAttribute(name) !== String(value)) {
      node.setAttribute(name, String(value));
    }
  }
}
