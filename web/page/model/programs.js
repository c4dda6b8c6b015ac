// The two programs as the page knows them: how to start each one (the factory its build puts into
// the page), the curve of its step for the cobweb, its fixed point, and the words for a start
// value that leaves no path, and the slope |f′(x*)| that theory gives for the factor per step
// (above 1, the page predicts the step of the overflow). A third program is one more entry here.

export const programs = {
  attractor: {
    factory: 'make_attractor',
    title: 'anziehender Fixpunkt x = cos(x)',
    short_title: 'anziehend',
    curve: Math.cos,
    curve_name: 'y = cos(x)',
    fixed_point: 0.7390851332151607,
    fixed_point_text: '0.739085133215160641…',
    // The contraction is seen where the distance is well above the spacing of floats near 0.739.
    factor_window: [1e-6, 1e-1],
    after_infinite_start: 'cos davon ist keine Zahl (nan)',
    // |f′(x*)| = |−sin(x*)|: the factor the distance shrinks by near the fixed point.
    slope: 0.6736120291832148,
    slope_text: 'sin(0.739085…) = 0.673612',
  },
  repeller: {
    factory: 'make_repeller',
    title: 'abstoßender Fixpunkt x = 11 x − 2',
    short_title: 'abstoßend',
    curve: x => 11 * x - 2,
    curve_name: 'y = 11x − 2',
    fixed_point: 0.2,
    fixed_point_text: '0.2',
    factor_window: [0, 1e30],
    after_infinite_start: '11 x − 2 bleibt unendlich',
    slope: 11,
    slope_text: '11',
  },
};

export const first_program = 'attractor';
