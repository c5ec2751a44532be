// The page installed and offline: registers the site's service worker
// (service-worker.js, written by the build), which keeps every file of one
// version of the site so that a reload needs no network; asks the browser
// to keep the site's storage (the best scores, the keys) under storage
// pressure; and offers a new version once one is waiting.
//
// Imported by main.js for these effects alone. The worker is registered
// once the page has loaded, so that its download of the site does not
// compete with the page's own. A new version, fetched by the browser when
// the page loads or shows again, installs beside the one in use and waits:
// the #update button, "A new version is ready — reload", shows then, and
// choosing it lets the waiting worker take over (it never does by itself)
// and reloads the page once it controls it. Where there is no service
// worker (a page opened from a file, a browser without them, storage
// turned off) or the registration fails, nothing shows and the page plays
// as it would without it.
const button = document.getElementById('update');
let offered = null;  // the registration whose waiting worker the button offers

function offer(registration) {
  offered = registration;
  button.hidden = false;
}

button.addEventListener('click', () => {
  button.disabled = true;
  const waiting = offered.waiting;
  if (!waiting) {
    // Another page of the site let it take over already.
    location.reload();
    return;
  }
  navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
  waiting.postMessage('skip-waiting');
});

// Offers the version `worker` installs once it has installed beside the
// one in use (the first version of all takes over at once: nothing waits).
function watch(registration, worker) {
  worker?.addEventListener('statechange', () => {
    if (worker.state === 'installed' && registration.active) offer(registration);
  });
}

async function register() {
  let registration;
  try {
    registration = await navigator.serviceWorker.register('service-worker.js');
  } catch {
    return;
  }
  if (registration.waiting && registration.active) offer(registration);
  else watch(registration, registration.installing);
  registration.addEventListener('updatefound', () => watch(registration, registration.installing));
  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) registration.update().catch(() => {});
  });
}

async function keepStorage() {
  try {
    if (!await navigator.storage.persisted()) await navigator.storage.persist();
  } catch {
    // Kept as the browser's own rules say.
  }
}

if ('serviceWorker' in navigator) {
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register, { once: true });
}
if (navigator.storage?.persist) keepStorage();
