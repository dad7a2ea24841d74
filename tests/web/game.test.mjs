// The game in a phone's browser: the menu, chapter 1, level 1 won by taps and still won
// after a reload and a closed tab, a wrong answer felt in the hand, two fingers at once.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { openPhone, probe, tapObject, touchSession, until, untilScene, pagePoint, useBrowser } from './support.mjs';

const shared = useBrowser();

const untilText = (page, objectPath, text) =>
  until(page, 'object', objectPath, (o) => o.found && o.text === text, `"${text}" on ${objectPath}`);

const untilActive = (page, objectPath) =>
  until(page, 'object', objectPath, (o) => o.found && o.active, `${objectPath} shown`);

const untilSaved = (page) => page.waitForFunction(() => !window.Module.probe.saving(), null, { timeout: 10000 });

async function startChapterOne(page, level) {
  await untilScene(page, 'MainMenu');
  await untilText(page, 'Canvas/Chapter01/Label', 'Chapter 01');
  await tapObject(page, 'Canvas/Chapter01');
  await untilScene(page, 'GamePlay');
  await untilText(page, 'Canvas/TopBar/LevelNumber', level);
}

describe('a player on a phone', () => {
  test('wins level 1 by taps, and it is still won after a reload and after closing the tab', async () => {
    const { context, page } = await openPhone(shared.browser);
    await page.goto(shared.server.url);
    await startChapterOne(page, 'Level01');

    await tapObject(page, 'Canvas/Keypad/Key5');
    await untilText(page, 'Canvas/Keypad/Answer/Text', '5');
    await tapObject(page, 'Canvas/Keypad/Submit');
    await untilActive(page, 'Canvas/WinPanel');
    await until(page, 'prefInt', 'CurrentLevel', (p) => p.present && p.value === 1, 'level 2 stored as next');
    await untilSaved(page);

    await page.reload();
    await untilScene(page, 'MainMenu');
    assert.deepEqual(await probe(page, 'prefInt', 'CurrentLevel'), { present: true, value: 1 });
    await page.close();

    // A closed tab: a new one on the same browser profile starts where the player was.
    const again = await context.newPage();
    again.consoleLines = [];
    await again.goto(shared.server.url);
    await startChapterOne(again, 'Level02');
    await context.close();
  });

  test('a wrong answer costs a heart and vibrates the phone', async () => {
    const { context, page } = await openPhone(shared.browser);
    await page.addInitScript(() => {
      window.vibrations = [];
      navigator.vibrate = (pattern) => { window.vibrations.push(pattern); return true; };
    });
    await page.goto(shared.server.url);
    await startChapterOne(page, 'Level01');
    assert.deepEqual(await page.evaluate(() => window.vibrations), []);
    await tapObject(page, 'Canvas/Keypad/Key4');
    await tapObject(page, 'Canvas/Keypad/Submit');
    await untilActive(page, 'Canvas/FailPanel');
    assert.deepEqual(await page.evaluate(() => window.vibrations), [400]);
    await until(page, 'prefInt', 'HeartsLeft', (p) => p.present && p.value === 4, 'a heart spent');
    await context.close();
  });

  test('two fingers pinching reach the game as two touches that follow them', async () => {
    const { context, page } = await openPhone(shared.browser);
    await page.goto(shared.server.url);
    await untilScene(page, 'MainMenu');
    const fingers = await touchSession(page);
    const at = (points) => Promise.all(points.map((p) => pagePoint(page, p)));
    const spread = [{ x: 240, y: 960 }, { x: 840, y: 960 }];
    const pinched = [{ x: 440, y: 1000 }, { x: 640, y: 920 }];
    const near = (touches, points) => touches.length === 2 &&
      points.every((p, i) => Math.abs(touches[i].x - p.x) < 6 && Math.abs(touches[i].y - p.y) < 6);

    await fingers.start(await at(spread));
    await until(page, 'state', undefined, (s) => near(s.touches, spread), 'two fingers spread');
    await fingers.move(await at(pinched));
    const seen = await until(page, 'state', undefined, (s) => near(s.touches, pinched), 'two fingers pinched');
    assert.notEqual(seen.touches[0].id, seen.touches[1].id);
    await fingers.end();
    await until(page, 'state', undefined, (s) => s.touches.length === 0, 'both fingers lifted');
    await context.close();
  });
});
