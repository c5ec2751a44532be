// Writes the site's service worker from its template: the build runs it
// (web/CMakeLists.txt) once every other file of the site is in place, and
// the tests run it on a copy of the site to make a new version.
//   node make_service_worker.mjs TEMPLATE SITE
// The worker's file list is what SITE holds, every file in every folder
// but service-worker.js itself, as paths relative to SITE with '/' between
// folders, sorted; so a file added to the site is cached without being
// named anywhere. Its version is the first 20 hex digits of a SHA-256 over
// each listed file's path, length and bytes in that order: a file changed,
// added, removed or renamed changes it, and the same files always give the
// same version. TEMPLATE's line `const SITE = { version: 'unbuilt', files:
// [] };` is replaced by the list and the version; SITE/service-worker.js is
// written only when that changes what it holds. Exits 1, saying why, when
// the template has no such line or a file cannot be read or written.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const WORKER = 'service-worker.js';
const MARK = "const SITE = { version: 'unbuilt', files: [] };";

function siteFiles(site, folder = '') {
  const files = [];
  for (const entry of fs.readdirSync(path.join(site, folder), { withFileTypes: true })) {
    const name = folder ? `${folder}/${entry.name}` : entry.name;
    if (entry.isDirectory()) files.push(...siteFiles(site, name));
    else if (name !== WORKER) files.push(name);
  }
  return files;
}

function siteVersion(site) {
  const files = siteFiles(site).sort();
  const hash = crypto.createHash('sha256');
  for (const file of files) {
    const bytes = fs.readFileSync(path.join(site, file));
    hash.update(`${file}\0${bytes.length}\0`);
    hash.update(bytes);
  }
  return { version: hash.digest('hex').slice(0, 20), files };
}

function main([template, site]) {
  if (!template || !site) throw new Error('usage: node make_service_worker.mjs TEMPLATE SITE');
  const source = fs.readFileSync(template, 'utf8');
  if (source.split(MARK).length !== 2) throw new Error(`${template} has no single line ${MARK}`);
  const worker = source.replace(MARK, `const SITE = ${JSON.stringify(siteVersion(site), null, 2)};`);
  const output = path.join(site, WORKER);
  if (!fs.existsSync(output) || fs.readFileSync(output, 'utf8') !== worker) fs.writeFileSync(output, worker);
}

try {
  main(process.argv.slice(2));
} catch (error) {
  console.error(`make_service_worker: ${error.message}`);
  process.exit(1);
}
