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

// The screens the pages are tried on with a finger, as the browser's
// device emulation has them: the touch layout's.
export const touchScreens = {
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  tablet: { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};

// A context whose pages take the given layout ("touch" or "window", the
// choice the page's switch keeps).
export async function layoutContext(browser, layout, options = {}) {
  const context = await newContext(browser, { ...(layout === 'touch' ? touchScreens.phone : {}), ...options });
  await context.addInitScript((chosen) => localStorage.setItem('calc-layout', chosen), layout);
  return context;
}
