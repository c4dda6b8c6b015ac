// The page's elements by their id: the one lookup every module that renders uses, called when it
// renders, never when it is imported.

export const $ = id => document.getElementById(id);
