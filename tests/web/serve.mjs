// A static web server for the browser tests and benchmarks: serves a folder
// on a free port of 127.0.0.1, each file with its type (wasm as
// application/wasm, as browsers want for streaming compilation), without
// caching, cross-origin isolated (so that performance.now() is precise to
// a few microseconds); `extra` adds pages of the caller's own
// ({ '/path': html }); `port` asks for that port (a page's origin is its
// port: a test stops a server and serves another version of the site on
// the same origin).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const HEADERS = {
  'Cache-Control': 'no-store',
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
};
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
  '.wav': 'audio/wav',
  '.txt': 'text/plain; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// Resolves to { url, port, close() } once the server listens; close() ends
// every connection at once (a browser's kept-alive ones too) and resolves
// once the server has stopped.
export function serve(folder, extra = {}, { port = 0 } = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (extra[wanted] !== undefined) {
      response.writeHead(200, { ...HEADERS, 'Content-Type': TYPES['.html'] });
      response.end(extra[wanted]);
      return;
    }
    let file = path.join(root, wanted);
    if (!file.startsWith(root)) file = root;
    if (wanted.endsWith('/')) file = path.join(file, 'index.html');
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404, { 'Content-Type': 'text/plain' });
        response.end('not found');
        return;
      }
      const type = TYPES[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
      response.writeHead(200, { ...HEADERS, 'Content-Type': type });
      response.end(bytes);
    });
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => {
      const close = () => new Promise((closed) => {
        server.close(closed);
        server.closeAllConnections();
      });
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, port: server.address().port, close });
    });
  });
}
