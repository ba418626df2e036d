// compress_site: writes each compressible file of the built site beside it
// as FILE.br (Brotli, at its best) and FILE.gz (gzip -9), for a server that
// sends a browser the form it accepts; the fonts and pictures, compressed
// already, are left as they are, and so is a compressed form no smaller.
//
//   compress_site SITE_DIR
import { readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const compressible = /\.(html|js|css|svg|wasm|webmanifest|json|txt)$/;

function* files(dir) {
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) yield* files(path);
    else if (compressible.test(entry.name)) yield path;
  }
}

const [siteDir] = process.argv.slice(2);
if (!siteDir) {
  process.stderr.write('usage: compress_site SITE_DIR\n');
  process.exit(2);
}
for (const path of files(siteDir)) {
  const body = readFileSync(path);
  const forms = {
    br: brotliCompressSync(body, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: body.length },
    }),
    gz: gzipSync(body, { level: 9 }),
  };
  for (const [ending, compressed] of Object.entries(forms)) {
    if (compressed.length < body.length) writeFileSync(`${path}.${ending}`, compressed);
    else rmSync(`${path}.${ending}`, { force: true });
  }
}
