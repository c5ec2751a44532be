// A replay in a link: the fragment "#replay=" and the replay's text
// compressed (deflate-raw, the Compression Streams API) in base64url, so a
// game of minutes is a link of a few kilobytes. The fragment never reaches a
// server: the replay goes from one browser to another in the link alone.
const KEY = 'replay=';

// The bytes a stream gives, up to `most` of them (the rest is not read).
async function readAtMost(stream, most) {
  const reader = stream.getReader();
  const parts = [];
  let length = 0;
  while (length < most) {
    const { done, value } = await reader.read();
    if (done) break;
    parts.push(value);
    length += value.length;
  }
  reader.cancel().catch(() => {});
  const bytes = new Uint8Array(Math.min(length, most));
  let at = 0;
  for (const part of parts) {
    bytes.set(part.subarray(0, bytes.length - at), at);
    at += Math.min(part.length, bytes.length - at);
  }
  return bytes;
}

function base64url(bytes) {
  let binary = '';
  const chunk = 0x8000;
  for (let i = 0; i < bytes.length; i += chunk) binary += String.fromCharCode(...bytes.subarray(i, i + chunk));
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

// The bytes of base64url `text`; null when it is none.
function fromBase64url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) return null;
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

// The link to this page that holds the replay `text`.
export async function replayLink(text) {
  const compressed = new Blob([text]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  const bytes = new Uint8Array(await new Response(compressed).arrayBuffer());
  const url = new URL(window.location.href);
  url.hash = KEY + base64url(bytes);
  return url.href;
}

// Whether a fragment ("#...", as location.hash gives it) holds a replay.
export function holdsReplay(fragment) {
  return fragment.startsWith(`#${KEY}`);
}

// The replay's bytes in such a fragment, up to `most` of them; rejects with
// a message saying what is wrong when the fragment is damaged.
export async function replayOfLink(fragment, most) {
  const bytes = fromBase64url(fragment.slice(KEY.length + 1));
  if (!bytes || bytes.length === 0) throw new Error('the link is cut short or was changed (what follows "#replay=" is no replay)');
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  try {
    return await readAtMost(stream, most);
  } catch {
    throw new Error('the link is cut short or was changed (its replay does not unpack)');
  }
}
