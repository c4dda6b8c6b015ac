// Tick values and their labels, as a textbook writes them, and the axes drawn with them.
// d3-scale chooses the values (1, 2 or 5 times a power of ten apart), d3-format writes the digits;
// numbers too large or too small for plain decimals are written as a·10ᵏ, and the logarithmic
// axis's powers of ten as 10ᵏ, never in a calculator's 5e+32.

import { axisBottom, axisLeft } from 'd3-axis';
import { format, precisionFixed } from 'd3-format';
import { scaleLinear, scaleLog } from 'd3-scale';
import { select } from 'd3-selection';
import { tickStep } from 'd3-array';

const superscript_digits = '⁰¹²³⁴⁵⁶⁷⁸⁹';
const minus = '−';

// The exponent k as superscript digits (10⁻⁸: '⁻⁸').
export function superscript(exponent) {
  const digits = String(Math.abs(exponent)).replace(/[0-9]/g, digit => superscript_digits[digit]);
  return (exponent < 0 ? '⁻' : '') + digits;
}

export function power_of_ten_label(exponent) {
  return exponent === 0 ? '1' : exponent === 1 ? '10' : '10' + superscript(exponent);
}

// Plain decimals are written for values from 10⁻³ (with a spacing of at least 10⁻⁹) up to 10⁶.
const plain_above = 1e6;
const plain_below = 1e-3;

// The labeller for `count` or so ticks on [low, high]: every label with the decimals the spacing
// needs, so that neighbouring labels differ; a·10ᵏ beyond the plain range.
export function tick_labeller(low, high, count) {
  const spacing = Math.abs(tickStep(low, high, count));
  const magnitude = Math.max(Math.abs(low), Math.abs(high));
  if (magnitude >= plain_above || (magnitude < plain_below && spacing < 1e-9)) {
    const exponent_of = value => Math.floor(Math.log10(Math.abs(value)));
    return value => {
      if (Math.abs(value) < spacing * 1e-6) {
        return '0';
      }
      const digits = Math.max(0, exponent_of(value) - exponent_of(spacing));
      const [mantissa, exponent] = format('.' + digits + 'e')(value).split('e');
      return mantissa.replace('-', minus) + '·' + power_of_ten_label(Number(exponent.replace(minus, '-')));
    };
  }
  const fixed = format('.' + precisionFixed(spacing) + 'f');
  return value => fixed(Math.abs(value) < spacing * 1e-6 ? 0 : value);
}

// A positive size, as a sentence names it: `digits` significant digits (three unless asked), as
// a·10ᵏ (2.98·10⁻⁹) beyond the plain decimals' range. The value it shows is
// Number(value.toPrecision(digits)).
export function format_distance(value, digits = 3) {
  if (value >= plain_below && value < plain_above) {
    return format('.' + digits + 'r')(value);
  }
  const [mantissa, exponent] = format('.' + (digits - 1) + 'e')(value).split('e');
  return mantissa + '·' + power_of_ten_label(Number(exponent.replace(minus, '-')));
}

// About `count` ticks of a linear axis on [low, high] with their labels.
export function linear_ticks(low, high, count) {
  const label = tick_labeller(low, high, count);
  return scaleLinear().domain([low, high]).ticks(count).map(value => ({ value, label: label(value) }));
}

// At most `count` ticks whose labels, about `character_width` a character and a gap of two
// characters apart, fit side by side into `room` pixels: wide labels (1.4·10³³) get fewer ticks,
// down to every second or third of the fewest d3 gives, or one.
export function fitting_ticks(low, high, count, room, character_width) {
  const fits = ticks => ticks.length * (widest_label(ticks) + 2) * character_width <= room;
  for (let wanted = count; wanted > 2; --wanted) {
    const ticks = linear_ticks(low, high, wanted);
    if (fits(ticks)) {
      return ticks;
    }
  }
  const fewest = linear_ticks(low, high, 2);
  for (let every = 1; every < fewest.length; ++every) {
    const thinned = fewest.filter((tick, index) => index % every === 0);
    if (fits(thinned)) {
      return thinned;
    }
  }
  return fewest.slice(0, 1);
}

// The powers of ten from 10^low_power to 10^high_power, every `step`-th one, with at most
// `count` or so of them.
export function power_ticks(low_power, high_power, count) {
  const step = Math.max(1, Math.ceil((high_power - low_power) / count));
  const ticks = [];
  for (let power = low_power; power <= high_power; power += step) {
    ticks.push({ value: Math.pow(10, power), label: power_of_ten_label(power) });
  }
  return ticks;
}

// The widest label in characters: the plots leave room for it beside the axis.
export function widest_label(ticks) {
  return Math.max(0, ...ticks.map(tick => tick.label.length));
}

// An axis drawn by d3-axis into the group `group`: `side` 'bottom' or 'left', the scale's
// domain mapped to the pixel `range`, the given ticks. Each label has the class `tick-label`.
export function draw_axis(group, side, { domain, range, ticks, logarithmic }) {
  const scale = (logarithmic ? scaleLog() : scaleLinear()).domain(domain).range(range);
  const labels = new Map(ticks.map(tick => [tick.value, tick.label]));
  const axis = (side === 'bottom' ? axisBottom : axisLeft)(scale)
      .tickValues(ticks.map(tick => tick.value))
      .tickFormat(value => labels.get(value))
      .tickSizeOuter(0);
  const selection = select(group).call(axis);
  selection.attr('font-size', null).attr('font-family', null);
  selection.select('.domain').remove();
  selection.selectAll('.tick text').attr('class', 'tick-label ' + (side === 'bottom' ? 'x' : 'y'));
}
