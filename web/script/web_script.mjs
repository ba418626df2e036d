// web_script: runs calculator scenarios in the real page in headless
// Chromium, with the calc_script contract.
//
//   web_script SCENARIO_FILE | -     one scenario, its output on stdout;
//                                    exit 0, or 2 with the reason on stderr
//   web_script --check SCENARIO...   each scenario in turn in one browser,
//                                    compared with NAME.expected, NAME.rc
//                                    (0 when absent) and NAME.reason (the
//                                    reason a line could not run, where
//                                    given); exit 1 on a difference
//
// SITE (the built site) is given by the launcher as --site DIR.
import { existsSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { launchChromium, newContext } from './browser.mjs';
import { ScenarioRunner } from './scenario_runner.mjs';
import { serveSite } from './static_server.mjs';

function usage() {
  process.stderr.write('usage: web_script SCENARIO_FILE | - | --check SCENARIO...\n');
  return 2;
}

async function withPage(siteDir, work) {
  const server = await serveSite(siteDir);
  const browser = await launchChromium();
  try {
    const context = await newContext(browser);
    const page = await context.newPage();
    page.setDefaultTimeout(10000);
    return await work(page, { origin: server.origin, dir: siteDir });
  } finally {
    await browser.close();
    await server.close();
  }
}

async function runOne(siteDir, path) {
  let text;
  try {
    text = path === '-' ? readFileSync(0, 'utf8') : readFileSync(path, 'utf8');
  } catch {
    process.stderr.write(`web_script: cannot read ${path}\n`);
    return 2;
  }
  return withPage(siteDir, async (page, site) => {
    const lines = [];
    const result = await new ScenarioRunner(page, site, (line) => lines.push(line)).run(text);
    process.stdout.write(lines.map((line) => `${line}\n`).join(''));
    if (result.status !== 0) process.stderr.write(`web_script: ${result.reason}\n`);
    return result.status;
  });
}

function expectation(path) {
  const stem = path.replace(/\.(txt|scenario)$/, '');
  const rc = existsSync(`${stem}.rc`) ? Number(readFileSync(`${stem}.rc`, 'utf8').trim()) : 0;
  const reason = existsSync(`${stem}.reason`) ? readFileSync(`${stem}.reason`, 'utf8').trim() : null;
  return { output: readFileSync(`${stem}.expected`, 'utf8'), status: rc, reason };
}

async function check(siteDir, paths) {
  let failed = 0;
  await withPage(siteDir, async (page, site) => {
    for (const path of paths) {
      const lines = [];
      const result = await new ScenarioRunner(page, site, (line) => lines.push(line)).run(
        readFileSync(path, 'utf8'),
      );
      const output = lines.map((line) => `${line}\n`).join('');
      const expected = expectation(path);
      const reasonAgrees = expected.reason === null || result.reason === expected.reason;
      if (output === expected.output && result.status === expected.status && reasonAgrees) {
        process.stdout.write(`ok ${path}\n`);
        continue;
      }
      ++failed;
      process.stdout.write(
        `FAILED ${path}: exit status ${result.status}, expected ${expected.status}` +
          `${result.reason ? ` (${result.reason})` : ''}` +
          `${reasonAgrees ? '' : `, expected the reason (${expected.reason})`}` +
          `\n--- actual\n${output}--- expected\n${expected.output}`,
      );
    }
  });
  process.stdout.write(`${paths.length - failed} passed, ${failed} failed\n`);
  return failed === 0 ? 0 : 1;
}

async function main(args) {
  let siteDir = null;
  if (args[0] === '--site') {
    siteDir = resolve(args[1]);
    args = args.slice(2);
  }
  if (!siteDir) return usage();
  if (args[0] === '--check') return args.length > 1 ? check(siteDir, args.slice(1)) : usage();
  return args.length === 1 ? runOne(siteDir, args[0]) : usage();
}

main(process.argv.slice(2)).then(
  (status) => process.exit(status),
  (error) => {
    process.stderr.write(`web_script: ${error.stack ?? error}\n`);
    process.exit(3);
  },
);
