// Registers the site's service worker (beside the page scripts, which are
// bundled into the site's top folder), which keeps every file of the site
// so that its pages work offline once loaded. Browsers allow it over https
// and on the loopback address; elsewhere the pages simply need the server.
//
// When a new version of the site takes over a page the old one served,
// the page says so and offers to reload it (a program's window keeps what
// the person did over the reload).
export function keepOffline() {
  if (!('serviceWorker' in navigator)) return;
  const workers = navigator.serviceWorker;
  const served = workers.controller !== null;
  workers.addEventListener('controllerchange', () => {
    if (served) showUpdateNotice();
  });
  workers
    .register(new URL('service_worker.js', import.meta.url), { updateViaCache: 'none' })
    .catch(() => {});
}

function showUpdateNotice() {
  if (document.querySelector('.update-notice')) return;
  const notice = document.createElement('div');
  notice.className = 'update-notice';
  notice.setAttribute('role', 'status');
  const text = document.createElement('p');
  text.textContent = 'Доступна новая версия.';
  const reload = document.createElement('button');
  reload.type = 'button';
  reload.textContent = 'Обновить';
  reload.addEventListener('click', () => location.reload());
  notice.append(text, reload);
  document.body.append(notice);
}
