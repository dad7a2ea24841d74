// The page around the game: the screen it fills, the letterboxed frame under the finger,
// the progress bar, the motion sensors and their permission, links, refused storage.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { openPhone, pagePoint, probe, tapObject, touchSession, until, untilScene, useBrowser } from './support.mjs';

const shared = useBrowser();

describe('the screen', () => {
  const screens = [
    { name: 'a phone upright', viewport: { width: 390, height: 844 } },
    { name: 'a tablet', viewport: { width: 820, height: 1180 } },
    { name: 'a phone on its side', viewport: { width: 844, height: 390 } },
    { name: 'a desktop window', viewport: { width: 1280, height: 720 }, isMobile: false },
  ];
  // Places near the frame's edges where the main menu has no button, in reference pixels.
  const spots = [{ x: 540, y: 300 }, { x: 40, y: 1000 }, { x: 1040, y: 1860 }];

  for (const screen of screens) {
    test(`${screen.name}: the canvas fills it and a finger lands where the letterboxed frame shows`, async () => {
      const { context, page } = await openPhone(shared.browser, screen);
      await page.goto(shared.server.url);
      await untilScene(page, 'MainMenu');
      const box = await page.locator('#canvas').boundingBox();
      assert.deepEqual(box, { x: 0, y: 0, ...screen.viewport });
      const fingers = await touchSession(page);
      for (const spot of spots) {
        await fingers.start([await pagePoint(page, spot)]);
        await until(page, 'state', undefined,
          (s) => s.touches.length === 1 && Math.abs(s.touches[0].x - spot.x) < 6 && Math.abs(s.touches[0].y - spot.y) < 6,
          `a finger at ${spot.x}, ${spot.y}`);
        await fingers.end();
        await until(page, 'state', undefined, (s) => s.touches.length === 0, 'the finger lifted');
      }
      await context.close();
    });
  }
});

test('the progress bar fills while the game downloads, then makes way for its first frame', async () => {
  const { context, page } = await openPhone(shared.browser);
  await page.addInitScript(() => {
    window.progressSeen = [];
    document.addEventListener('DOMContentLoaded', () => {
      const bar = document.querySelector('#loading .bar');
      new MutationObserver(() => window.progressSeen.push(Number(bar.getAttribute('aria-valuenow'))))
        .observe(bar, { attributes: true, attributeFilter: ['aria-valuenow'] });
    });
  });
  // A phone's network rather than the loopback's, so the download takes a while.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 40, downloadThroughput: 2 * 1024 * 1024, uploadThroughput: -1 });
  await page.goto(shared.server.url);
  await page.waitForFunction(() => document.querySelector('#loading').classList.contains('done'), null, { timeout: 60000 });
  const seen = await page.evaluate(() => window.progressSeen);
  assert.ok(seen.some((p) => p > 0 && p < 100), `the bar moved through the download: ${seen}`);
  assert.deepEqual([...seen].sort((a, b) => a - b), seen, 'the bar never goes back');
  assert.equal(seen.at(-1), 100);
  assert.ok(await page.evaluate(() => window.gameFirstFrameMs > 0));
  await untilScene(page, 'Splash');
  await context.close();
});

describe('motion sensors', () => {
  const banner = (page) => page.evaluate(() => {
    const b = document.getElementById('motion');
    const shown = (sel) => !b.hidden && !b.querySelector(sel).hidden;
    return { shown: !b.hidden, asks: shown('.allow'), refused: shown('.refused') };
  });

  // A browser that gives the sensors only once the player agrees, and asks only from a tap.
  const asksFromATap = (answer) => [({ answer }) => {
    navigator.permissions.query = () => Promise.reject(new TypeError('unknown permission name'));
    const request = () => navigator.userActivation.isActive ? Promise.resolve(answer)
      : Promise.reject(new DOMException('a tap is needed to ask', 'NotAllowedError'));
    DeviceMotionEvent.requestPermission = request;
    DeviceOrientationEvent.requestPermission = request;
  }, { answer }];

  const cases = [
    {
      name: 'a browser that asks from a tap, and the player says no',
      setUp: asksFromATap('denied'),
      before: { shown: true, asks: true, refused: false },
      tapAllow: true,
      after: { shown: true, asks: false, refused: true },
    },
    {
      name: 'a browser that asks from a tap, and the player agrees',
      setUp: asksFromATap('granted'),
      before: { shown: true, asks: true, refused: false },
      tapAllow: true,
      after: { shown: false, asks: false, refused: false },
    },
    {
      name: 'a browser set to block the sensors for the site',
      setUp: [() => {
        const query = navigator.permissions.query.bind(navigator.permissions);
        navigator.permissions.query = (d) => d.name === 'accelerometer'
          ? Promise.resolve({ state: 'denied', addEventListener() {} }) : query(d);
      }],
      before: { shown: true, asks: false, refused: true },
    },
    {
      name: 'a browser that gives the sensors without asking',
      before: { shown: false, asks: false, refused: false },
    },
  ];

  for (const c of cases) {
    test(`${c.name}: the page says what it must`, async () => {
      const { context, page } = await openPhone(shared.browser);
      if (c.setUp) await page.addInitScript(...c.setUp);
      await page.goto(shared.server.url);
      await untilScene(page, 'Splash');
      await page.waitForTimeout(300);  // the permission queries answer
      assert.deepEqual(await banner(page), c.before);
      if (c.tapAllow) {
        await page.locator('#motion .allow').tap();
        await page.waitForFunction(() => document.getElementById('motion').dataset.state !== 'ask');
        assert.deepEqual(await banner(page), c.after);
      }
      await context.close();
    });
  }

  test('motion events reach the game as gravity and the way the phone is held', async () => {
    const { context, page } = await openPhone(shared.browser);
    await page.goto(shared.server.url);
    await untilScene(page, 'MainMenu');
    const held = [
      { reaction: { x: 9.80665, y: 0, z: 0 }, gravity: [-1, 0, 0], orientation: 'LandscapeLeft' },
      { reaction: { x: 0, y: 0, z: 9.80665 }, gravity: [0, 0, -1], orientation: 'FaceUp' },
      { reaction: { x: 0, y: 9.80665, z: 0 }, gravity: [0, -1, 0], orientation: 'Portrait' },
    ];
    for (const h of held) {
      await page.evaluate((reaction) => window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
        accelerationIncludingGravity: reaction, acceleration: { x: 0, y: 0, z: 0 },
        rotationRate: { alpha: 0, beta: 0, gamma: 0 }, interval: 16,
      })), h.reaction);
      await until(page, 'state', undefined,
        (s) => s.orientation === h.orientation && s.acceleration.every((v, i) => Math.abs(v - h.gravity[i]) < 1e-3),
        `held ${h.orientation}`);
    }
    await context.close();
  });
});

test('store links open in a new tab that cannot reach back into the game', async () => {
  const settings = JSON.parse(await readFile(new URL('../../content/settings.json', import.meta.url)));
  const { context, page } = await openPhone(shared.browser);
  await context.route(/^https?:\/\/(?!127\.0\.0\.1)/, (route) =>
    route.fulfill({ contentType: 'text/html', body: '<title>store</title>' }));
  await page.goto(shared.server.url);
  await untilScene(page, 'MainMenu');
  const [tab] = await Promise.all([context.waitForEvent('page'), tapObject(page, 'Canvas/RateUs')]);
  await tab.waitForLoadState();
  assert.equal(tab.url(), settings.links.appStorePage);
  assert.equal(await tab.evaluate(() => window.opener), null);
  assert.equal((await probe(page, 'state')).scene, 'MainMenu');
  await context.close();
});

test('a browser that keeps no storage: the game plays on and the page says progress will not last', async () => {
  const { context, page } = await openPhone(shared.browser);
  await page.addInitScript(() => {
    indexedDB.open = () => { throw new DOMException('storage is off', 'SecurityError'); };
  });
  await page.goto(shared.server.url);
  await untilScene(page, 'MainMenu');
  const notice = page.locator('#notice');
  assert.ok(await notice.isVisible());
  assert.match(await notice.innerText(), /does not let the page keep your progress/);
  await context.close();
});
