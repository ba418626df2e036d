// Debian's Chromium, found on PATH and started headless by playwright-core
// (which downloads no browser and passes --no-sandbox itself).
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import playwright from 'playwright-core';

const names = ['chromium', 'chromium-browser'];

export function findChromium() {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of names) {
      const path = join(dir, name);
      try {
        accessSync(path, constants.X_OK);
        return path;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH (Debian package chromium)');
}

export function launchChromium() {
  return playwright.chromium.launch({ executablePath: findChromium(), headless: true });
}

// A browser context as a person's Russian desktop browser has it, its
// clipboard open to the pages, with the service worker left out unless
// asked for (each page load then asks the server, as the tests want).
export function newContext(browser, options = {}) {
  return browser.newContext({
    locale: 'ru-RU',
    viewport: { width: 1280, height: 800 },
    serviceWorkers: 'block',
    permissions: ['clipboard-read', 'clipboard-write'],
    ...options,
  });
}
