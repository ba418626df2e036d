// A static server of the site on the loopback address, for the driver, the
// pictures, the page tests and the benchmark: every file with its type and
// time of change, no directory listing, nothing outside the site.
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
};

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
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'Last-Modified': modified,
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
