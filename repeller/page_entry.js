// The repeller as the web page knows it: the words of its button, the curve of its step for the
// cobweb, its fixed point, the words for a start value that leaves no path, and the slope
// |f′(x*)| that theory gives for the factor per step (above 1, the page predicts the step of the
// overflow).

export default {
  title: 'abstoßender Fixpunkt x = 11 x − 2',
  short_title: 'abstoßend',
  curve: x => 11 * x - 2,
  curve_name: 'y = 11x − 2',
  // The step as the expression layer reads it, for the run again in double.
  double_function: '11*x - 2',
  fixed_point: 0.2,
  fixed_point_text: '0.2',
  factor_window: [0, 1e30],
  after_infinite_start: '11 x − 2 bleibt unendlich',
  slope: 11,
  slope_text: '11',
};
