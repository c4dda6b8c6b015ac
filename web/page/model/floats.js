// Single-precision floats by their bit patterns: the page keeps each float of a run as the 32 bits
// the program's step returned, and turns them into numbers only to draw them.

const bit_view = new Uint32Array(1);
const float_view = new Float32Array(bit_view.buffer);

export function float_of_bits(bits) {
  bit_view[0] = bits;
  return float_view[0];
}

export function bits_of_float(value) {
  float_view[0] = value;
  return bit_view[0];
}

// The shortest decimal that reads back as the same float (to nearest, as the programs read it):
// at most 9 significant digits are ever needed for single precision.
export function shortest_decimal(bits) {
  const value = float_of_bits(bits);
  if (!Number.isFinite(value)) {
    return Number.isNaN(value) ? (bits >>> 31 ? '-nan' : 'nan') : value > 0 ? 'inf' : '-inf';
  }
  if (value === 0) {
    return Object.is(value, -0) ? '-0' : '0';
  }
  for (let digits = 1; digits < 9; ++digits) {
    const text = value.toPrecision(digits);
    if (Math.fround(Number(text)) === value) {
      return plain_decimal(text);
    }
  }
  return plain_decimal(value.toPrecision(9));
}

// A number from toPrecision (whose fewest digits end in no zero) without its exponent where the
// number is of a size a person types in full (1e-4 to 1e9); others keep it, as 3e38, a form the
// programs read as well.
function plain_decimal(text) {
  const magnitude = Math.abs(Number(text));
  if (text.includes('e') && (magnitude < 1e-4 || magnitude >= 1e9)) {
    return text.replace('e+', 'e');
  }
  return String(Number(text));
}

// The bits of the next float above (`direction` +1) or below (-1) the float of `bits`, as C's
// nextafterf gives it; undefined for nan and beyond the infinities. The floats are ordered as
// their bits are, with the sign bit turning the order round: -0 and +0 are both zero, and the
// next float above either is the smallest subnormal.
export function neighbour_bits(bits, direction) {
  const value = float_of_bits(bits);
  if (Number.isNaN(value) || (value === Infinity && direction > 0) || (value === -Infinity && direction < 0)) {
    return undefined;
  }
  if (value === 0) {
    return direction > 0 ? 0x00000001 : 0x80000001;
  }
  const towards_larger_magnitude = (value > 0) === (direction > 0);
  return (bits + (towards_larger_magnitude ? 1 : -1)) >>> 0;
}
