// A static server of the site on the loopback address, for the driver, the
// pictures, the page tests and the benchmark: every file with its type and
// time of change, no directory listing, nothing outside the site. A file
// the site holds compressed beside it (FILE.br, FILE.gz) is sent in the
// form the browser accepts, Brotli first, as a server of the site would.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// The compressed form of the file the request accepts, if the site has
// one: { path, encoding }, else the file itself.
async function formOf(file, accepted = '') {
  for (const [encoding, ending] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!new RegExp(`\\b${encoding}\\b`).test(accepted)) continue;
    try {
      await stat(file + ending);
      return { path: file + ending, encoding };
    } catch {
      // not compressed so
    }
  }
  return { path: file, encoding: null };
}

// Serves root on 127.0.0.1 at a free port: { origin, close() }. extra maps
// further paths ("/blank.html") to their HTML.
export async function serveSite(root, extra = {}) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (path in extra) {
      response.writeHead(200, { 'Content-Type': types['.html'], 'Cache-Control': 'no-cache' });
      response.end(extra[path]);
      return;
    }
    const relative = normalize(path.endsWith('/') ? `${path}index.html` : path).replace(/^[/\\]+/, '');
    const file = join(root, relative);
    if (relative.startsWith('..') || !file.startsWith(root.endsWith(sep) ? root : root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      // Each file is revalidated on every load by its time of change, as
      // static servers do: an unchanged one is answered 304.
      const modified = (await stat(file)).mtime.toUTCString();
      if (request.headers['if-modified-since'] === modified) {
        response.writeHead(304, { 'Last-Modified': modified, 'Cache-Control': 'no-cache' }).end();
        return;
      }
      const form = await formOf(file, request.headers['accept-encoding']);
      const body = await readFile(form.path);
      response.writeHead(200, {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'Last-Modified': modified,
        Vary: 'Accept-Encoding',
        ...(form.encoding ? { 'Content-Encoding': form.encoding } : {}),
      });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    origin: `http://127.0.0.1:${port}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
