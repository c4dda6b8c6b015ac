// The programs' code as the page unpacks it: the base64 text's bytes, every one of them, by the
// browser's decoder where it has one and byte by byte where it has none.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { bytes_of_base64 } from '../../page/browser/program_code.js';

test('a base64 text gives back its bytes, with the browser\'s decoder and without', () => {
  const bytes = Uint8Array.from({ length: 1000 }, (_, index) => (index * 37 + 11) % 256);
  const text = Buffer.from(bytes).toString('base64');
  const decoder = given => new Uint8Array(Buffer.from(given, 'base64'));
  for (const [what, from_base64] of [['byte by byte', undefined], ['by a decoder', decoder]]) {
    assert.deepEqual(bytes_of_base64(text, from_base64), bytes, what);
    assert.deepEqual(bytes_of_base64('', from_base64), new Uint8Array(0), what + ': nothing');
  }
});
