// Where a typed decimal lies among the floats: between the float it was read as and that float's
// neighbour on its side, measured exactly. Decimals are compared as integers scaled by a common
// power of ten (BigInt), never as doubles, so that a decimal a hair beside a float is placed on
// its true side.

// A decimal's digits as { digits: BigInt, exponent } with value digits · 10^exponent; null for any
// other form (inf, nan, hexadecimal, words).
export function exact_decimal_value(text) {
  const parts = /^([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?$/.exec(text.trim());
  if (parts === null || (parts[2] ?? '') + (parts[3] ?? '') === '') {
    return null;
  }
  const fraction = parts[3] ?? '';
  const exponent = Number(parts[4] ?? 0) - fraction.length;
  if (!Number.isSafeInteger(exponent) || Math.abs(exponent) > 5000) {
    return null;
  }
  const digits = BigInt((parts[2] || '0') + fraction);
  return { digits: parts[1] === '-' ? -digits : digits, exponent: exponent };
}

// a − b, both from exact_decimal_value, as { digits, exponent }.
function difference(a, b) {
  const exponent = Math.min(a.exponent, b.exponent);
  const scaled = x => x.digits * 10n ** BigInt(x.exponent - exponent);
  return { digits: scaled(a) - scaled(b), exponent: exponent };
}

// The sign of a − b: -1, 0 or 1.
export function compare_decimals(a, b) {
  const d = difference(a, b).digits;
  return d < 0n ? -1 : d > 0n ? 1 : 0;
}

// Where `typed` lies from `lower` to `upper` (all three decimal texts): 0 at lower, 1 at upper, as
// a double (only drawn); null when a text is no plain decimal or the interval is empty.
export function position_between(typed, lower, upper) {
  const [t, l, u] = [typed, lower, upper].map(exact_decimal_value);
  if (t === null || l === null || u === null) {
    return null;
  }
  const width = difference(u, l);
  if (width.digits <= 0n) {
    return null;
  }
  const offset = difference(t, l);
  // Both at one scale, then the quotient rounded to a multiple of 2^-53 in integers: the double
  // nearest to the true position wherever it lies in [0, 1].
  const exponent = Math.min(width.exponent, offset.exponent);
  const scale = x => x.digits * 10n ** BigInt(x.exponent - exponent);
  const steps = 1n << 53n;
  const quotient = (2n * scale(offset) * steps + scale(width)) / (2n * scale(width));
  return Number(quotient) / Number(steps);
}
