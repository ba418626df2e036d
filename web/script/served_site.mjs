// The site served on the loopback address and a headless Chromium, for the
// cases of one test file: both are ready before its first case and closed
// after its last.
import { after } from 'node:test';
import { launchChromium } from './browser.mjs';
import { serveSite } from './static_server.mjs';

export async function servedSite(siteDir, extra = {}) {
  const server = await serveSite(siteDir, extra);
  const browser = await launchChromium();
  after(async () => {
    await browser.close();
    await server.close();
  });
  return { server, browser };
}
