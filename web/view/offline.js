// Registers the site's service worker (beside the page scripts, which are
// bundled into the site's top folder), which keeps every file of the site
// so that its pages work offline once loaded. Browsers allow it over https
// and on the loopback address; elsewhere the pages simply need the server.
export function keepOffline() {
  if ('serviceWorker' in navigator)
    navigator.serviceWorker.register(new URL('service_worker.js', import.meta.url)).catch(() => {});
}
