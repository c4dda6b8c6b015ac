// The attractor as the web page knows it: the words of its button, the curve of its step for the
// cobweb, its fixed point, the words for a start value that leaves no path, and the slope
// |f′(x*)| that theory gives for the factor per step.

export default {
  title: 'anziehender Fixpunkt x = cos(x)',
  short_title: 'anziehend',
  curve: Math.cos,
  curve_name: 'y = cos(x)',
  // The step as the expression layer reads it, for the run again in double.
  double_function: 'cos(x)',
  fixed_point: 0.7390851332151607,
  fixed_point_text: '0.739085133215160641…',
  // The contraction is seen where the distance is well above the spacing of floats near 0.739.
  factor_window: [1e-6, 1e-1],
  after_infinite_start: 'cos davon ist keine Zahl (nan)',
  // |f′(x*)| = |−sin(x*)|: the factor the distance shrinks by near the fixed point.
  slope: 0.6736120291832148,
  slope_text: 'sin(0.739085…) = 0.673612',
};
