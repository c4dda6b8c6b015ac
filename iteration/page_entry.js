// The iteration of one's own as the web page knows it: the words of its button and of its runs.
// Its curve, its fixed point and its factor follow from the g(x) typed and from the run itself
// (web/page/model/typed_function.js): the page draws the program's own floats of g and never
// evaluates the text.

export default {
  title: 'eigene Iteration x = g(x)',
  short_title: 'eigene',
  typed_function: true,
  after_infinite_start: 'g(x) rechnet das Programm trotzdem, aber ein Pfad lässt sich nicht zeichnen',
};
