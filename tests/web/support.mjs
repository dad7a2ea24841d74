// Shared pieces of the browser tests: a static server for the web build, Debian's
// chromium with a phone's screen and touch, and the game's probe (Module.probe).
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

export const webRoot = process.env.GAME_WEB_ROOT;
if (!webRoot) throw new Error('GAME_WEB_ROOT must name the folder of the web build (scripts/web-test.sh sets it)');

// The game's frame on its screen, in reference pixels.
export const FRAME = { width: 1080, height: 1920 };

// An Android phone's browser, which gives the motion sensors without asking.
export const PHONE = {
  permissions: ['accelerometer', 'gyroscope'],
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
};

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
};

export async function serve(root = webRoot) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const file = path.join(root, path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, ''));
    const target = (await stat(file).catch(() => null))?.isDirectory() ? path.join(file, 'index.html') : file;
    try {
      const body = await readFile(target);
      response.writeHead(200, { 'Content-Type': types[path.extname(target)] ?? 'application/octet-stream',
                                'Content-Length': body.length, 'Cache-Control': 'no-store' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

export async function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--autoplay-policy=no-user-gesture-required'],
  });
}

// One server and one browser for a test file: call at its top; the fields fill in before
// the first test.
export function useBrowser() {
  const shared = { server: null, browser: null };
  before(async () => {
    shared.server = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}

// A page of a fresh phone (nothing stored), its console kept for failure messages.
export async function openPhone(browser, options = {}) {
  const context = await browser.newContext({ ...PHONE, ...options });
  const page = await context.newPage();
  page.consoleLines = [];
  page.on('console', (m) => page.consoleLines.push(m.text()));
  page.on('pageerror', (e) => page.consoleLines.push('page error: ' + e.message));
  return { context, page };
}

export function probe(page, what, argument) {
  return page.evaluate(([w, a]) => window.Module?.probe?.ready() ? window.Module.probe[w](a) : null, [what, argument]);
}

// Waits until the probe's answer passes `check`; the error names what was last seen.
export async function until(page, what, argument, check, description, timeout = 30000) {
  let last = null;
  const deadline = Date.now() + timeout;
  while (Date.now() < deadline) {
    last = await probe(page, what, argument);
    if (last && check(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`waited for ${description}; last seen ${JSON.stringify(last)}\n` +
                  page.consoleLines.slice(-15).join('\n'));
}

export const untilScene = (page, scene, timeout) =>
  until(page, 'state', undefined, (s) => s.scene === scene, `scene ${scene}`, timeout);

// Where a reference point of the frame is on the page: the frame is letterboxed in the canvas.
export async function pagePoint(page, point) {
  const box = await page.locator('#canvas').boundingBox();
  const scale = Math.min(box.width / FRAME.width, box.height / FRAME.height);
  const left = box.x + (box.width - FRAME.width * scale) / 2;
  const top = box.y + (box.height - FRAME.height * scale) / 2;
  return { x: left + point.x * scale, y: top + (FRAME.height - point.y) * scale, scale };
}

// Taps an active object of the game by its path, with a finger (not the mouse).
export async function tapObject(page, objectPath) {
  const found = await until(page, 'object', objectPath, (o) => o.found && o.active && o.x !== undefined,
                            `${objectPath} on the screen`);
  const at = await pagePoint(page, found);
  await page.touchscreen.tap(at.x, at.y);
  return found;
}

// Raw touch events through the browser's input, for several fingers at once.
export async function touchSession(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: i, radiusX: 4, radiusY: 4, force: 1 })),
  });
  return {
    start: (points) => send('touchStart', points),
    move: (points) => send('touchMove', points),
    end: () => send('touchEnd', []),
  };
}
