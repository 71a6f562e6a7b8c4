// The web page's browser test: headless chromium (Debian's, or TF_CHROMIUM) driven by puppeteer-core, with touch
// emulation at two phone screens. For each: load the page and see the consent screen (load time and bytes
// transferred), turn the phone upright and back, switch the language and leave the settings by the back gesture,
// tap through to a match, queue a unit by touch and see the gold drop and the unit appear, play by
// touch to the first evolution, then reload and find the language setting kept. Screenshots go to --shots.
//
//   node tools/web/browser-test.mjs --page build-web/page [--shots docs/web] [--out result.json] [--screen 1600x720]
//
// Exits 0 when every step passed at both sizes, 1 otherwise (the failing step and the last state are printed).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const args = Object.fromEntries(process.argv.slice(2).reduce((acc, a, i, all) => {
  if (a.startsWith('--')) acc.push([a.slice(2), all[i + 1]]);
  return acc;
}, []));
const pageDir = path.resolve(args.page || 'build-web/page');
const shotsDir = args.shots ? path.resolve(args.shots) : null;
const allScreens = [
  { name: '2340x1080', width: 780, height: 360, dpr: 3 },
  { name: '1600x720', width: 800, height: 360, dpr: 2 },
];
// --screen NAME runs only that screen.
const screens = args.screen ? allScreens.filter((s) => s.name === args.screen) : allScreens;
const chromium = process.env.TF_CHROMIUM || '/usr/bin/chromium';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(here, 'serve.py'), pageDir, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (d) => {
      const m = /serving (http:\/\/[^\s]+)/.exec(String(d));
      if (m) resolve({ server, url: m[1] });
    });
    server.on('exit', (code) => reject(new Error('the page server stopped (' + code + ')')));
  });
}

async function waitFor(page, what, fn, timeoutMs, arg) {
  const end = Date.now() + timeoutMs;
  let last, lastError = '';
  while (Date.now() < end) {
    try {
      last = await page.evaluate(fn, arg);
      if (last) return last;
    } catch (e) { last = null; lastError = String(e); }
    await sleep(250);
  }
  const state = await page.evaluate(() => (window.Module && Module.tfState) ? Module.tfState() : null).catch(() => null);
  throw new Error('timed out waiting for ' + what + (lastError ? ' (last error: ' + lastError + ')' : '') + '; state: ' +
    JSON.stringify(state).slice(0, 3000));
}

// Taps the centre of a control given in screen pixels with y up, through the touch screen.
async function tapRect(page, rect) {
  const css = await page.evaluate((r) => {
    const c = Module.canvas;
    const sx = c.clientWidth / c.width, sy = c.clientHeight / c.height;
    return { x: r.cx * sx, y: (c.height - r.cy) * sy };
  }, rect);
  await page.touchscreen.tap(css.x, css.y);
  return css;
}

async function tapControl(page, name, timeoutMs = 20000) {
  const rect = await waitFor(page, 'the control ' + name, (n) => {
    const r = Module.tfControl(n);
    return r && r.w > 0 && r.h > 0 ? r : null;
  }, timeoutMs, name);
  return tapRect(page, rect);
}

async function tapHud(page, name, timeoutMs = 20000) {
  const rect = await waitFor(page, 'the HUD control ' + name, (n) => {
    const hud = Module.tfState().hud || {};
    return hud[n] || null;
  }, timeoutMs, name);
  return tapRect(page, rect);
}

const menuState = () => (window.Module && Module.tfState && Module.tfState()) ? (Module.tfState().menu || null) : null;

async function runScreen(browser, url, screen, result) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const logs = [];
  page.on('console', (m) => logs.push(m.text()));
  page.on('pageerror', (e) => logs.push('pageerror: ' + e.message));
  await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.dpr, isMobile: true, hasTouch: true, isLandscape: true });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  let transferred = 0;
  cdp.on('Network.loadingFinished', (e) => { transferred += e.encodedDataLength; });
  const shot = async (name) => {
    if (!shotsDir) return;
    fs.mkdirSync(shotsDir, { recursive: true });
    await page.screenshot({ path: path.join(shotsDir, `${screen.name}-${name}.png`) });
  };
  const step = (s) => { result.step = s; console.log(`[${screen.name}] ${s}`); };
  try {
    step('load to the consent screen');
    const t0 = Date.now();
    await page.goto(url, { waitUntil: 'load' });
    await waitFor(page, 'the consent screen', () => { const m = (window.Module && Module.tfState && Module.tfState()) ? Module.tfState().menu : null; return m && m.state === 'Consent'; }, 180000);
    result.loadToConsentSeconds = (Date.now() - t0) / 1000;
    result.transferredToConsentMB = transferred / 1e6;
    await sleep(1500);
    await shot('consent');

    step('turn the phone upright and back');
    const view = { width: screen.width, height: screen.height, deviceScaleFactor: screen.dpr, isMobile: true, hasTouch: true };
    const canvasNow = () => page.evaluate(() => ({ w: Module.canvas.width, h: Module.canvas.height,
      rotate: getComputedStyle(document.getElementById('rotate')).display }));
    await page.setViewport({ ...view, width: screen.height, height: screen.width, isLandscape: false });
    const upright = await waitFor(page, 'the canvas to follow the upright screen', (want) => {
      const c = Module.canvas; return c.width === want.w && c.height === want.h ? true : null;
    }, 10000, { w: screen.height * screen.dpr, h: screen.width * screen.dpr });
    result.uprightHint = (await canvasNow()).rotate;
    if (!upright || result.uprightHint !== 'flex') throw new Error('no landscape hint upright: ' + JSON.stringify(await canvasNow()));
    await page.setViewport({ ...view, isLandscape: true });
    await waitFor(page, 'the canvas to follow the landscape screen', (want) => {
      const c = Module.canvas; return c.width === want.w && c.height === want.h ? true : null;
    }, 10000, { w: screen.width * screen.dpr, h: screen.height * screen.dpr });
    await sleep(1000);

    step('agree by touch');
    await tapControl(page, 'Agree');
    await waitFor(page, 'the main menu', () => { const m = (window.Module && Module.tfState && Module.tfState()) ? Module.tfState().menu : null; return m && m.state && m.state !== 'Consent' && m.state !== 'Splash' && m.scene !== '_Scenes/Consent' ? m : null; }, 60000);
    await sleep(2000);
    await shot('menu');

    step('switch the language in the settings by touch');
    const languageBefore = (await page.evaluate(menuState)).language;
    await tapControl(page, 'Settings');
    await sleep(1200);
    await tapControl(page, 'LanguageSwitch');
    await waitFor(page, 'the language to change', (before) => { const m = Module.tfState().menu; return m && m.language !== before; }, 15000, languageBefore);
    result.languageSet = (await page.evaluate(menuState)).language;
    await sleep(800);
    await shot('settings');
    step('the back gesture closes the settings');
    const inSettings = (await page.evaluate(menuState)).state;
    await page.goBack();
    result.backGesture = (await waitFor(page, 'the settings to close', (was) => {
      const m = Module.tfState().menu; return m && m.state !== was ? m.state : null;
    }, 10000, inSettings));
    result.backGesture = inSettings + ' -> ' + result.backGesture;
    await sleep(1200);

    step('tap through to a match');
    await tapControl(page, 'Play');
    await sleep(1000);
    await tapControl(page, 'Standard');
    await sleep(1000);
    await tapControl(page, 'Difficulty1');
    await waitFor(page, 'the match', () => { const s = Module.tfState(); return s.player && s.player.gold !== undefined && s.hud && Object.keys(s.hud).length > 0; }, 90000);
    await sleep(3000);
    await shot('match');
    // The first match opens with its how-to-fight card: a tap anywhere closes it.
    for (let i = 0; i < 5; i++) {
      const hud = await page.evaluate(() => Module.tfState().hud || {});
      if (!hud.TapAnywhere) break;
      await tapRect(page, hud.TapAnywhere);
      await sleep(1200);
    }

    step('queue a unit by touch');
    const before = await page.evaluate(() => Module.tfState());
    result.hudControls = Object.keys(before.hud);
    const unitButton = 'InfantryButton';
    if (!before.hud[unitButton]) throw new Error('no ' + unitButton + ' among ' + Object.keys(before.hud).join(', '));
    result.unitButton = unitButton;
    await tapHud(page, unitButton);
    const after = await waitFor(page, 'the gold to drop and a unit to appear', (b) => {
      const p = Module.tfState().player;
      const queued = (p.spawnQueue || []).length + (p.units || []).length;
      const was = (b.spawnQueue || []).length + (b.units || []).length;
      return p.gold < b.gold && queued > was ? p : null;
    }, 15000, before.player);
    result.goldBefore = before.player.gold;
    result.goldAfter = after.gold;
    await waitFor(page, 'the unit on the field', () => (Module.tfState().player.units || []).length > 0, 30000);
    await sleep(1500);
    await shot('unit');

    step('play by touch to the first evolution');
    const evolveStart = Date.now();
    const evolveButton = 'EvolveButton';
    const unitButtons = ['InfantryButton', 'AntiArmorButton', 'ArmoredButton', 'SupportButton'];
    // The world speed button: one tap for the faster speed, so the test reaches the evolution sooner.
    const speed = (await page.evaluate(() => Module.tfState().hud || {})).Speed;
    if (speed) await tapRect(page, speed);
    let evolved = false;
    let fpsSamples = [];
    let lastReport = Date.now();
    while (Date.now() - evolveStart < 900000) {
      const s = await page.evaluate(() => { const st = Module.tfState(); return { player: st.player, hud: st.hud }; });
      if (s.player && s.player.age > before.player.age) { evolved = true; break; }
      if (Date.now() - lastReport > 30000) {
        lastReport = Date.now();
        console.log(`[${screen.name}]   ${Math.round((Date.now() - evolveStart) / 1000)} s: age ${s.player.age}, xp ${s.player.xp}, gold ${s.player.gold}`);
      }
      const hud = s.hud || {};
      if (hud[evolveButton]) await tapRect(page, hud[evolveButton]);
      const buttons = unitButtons.filter((k) => hud[k]);
      if (buttons.length && (s.player.spawnQueue || []).length < 2) await tapRect(page, hud[buttons[fpsSamples.length % buttons.length]]);
      const t = await page.evaluate(() => new Promise((r) => { let n = 0; const s0 = performance.now(); const f = () => { if (++n === 30) r(30000 / (performance.now() - s0)); else requestAnimationFrame(f); }; requestAnimationFrame(f); }));
      fpsSamples.push(t);
      await sleep(500);
    }
    if (!evolved) throw new Error('no evolution within the time');
    result.evolveSeconds = (Date.now() - evolveStart) / 1000;
    result.fps = fpsSamples.reduce((a, b) => a + b, 0) / fpsSamples.length;
    result.cpuMsPerFrame = await page.evaluate(() => Module.tfFrameMs());
    result.transferredFirstPlayMB = transferred / 1e6;
    await sleep(2500);
    await shot('evolved');

    step('reload and find the setting kept');
    await sleep(1500); // the save folder's copy to IndexedDB is debounced
    await page.reload({ waitUntil: 'load' });
    const kept = await waitFor(page, 'the consent screen after the reload', () => { const m = (window.Module && Module.tfState && Module.tfState()) ? Module.tfState().menu : null; return m && m.state === 'Consent' ? m : null; }, 180000);
    result.languageAfterReload = kept.language;
    await sleep(1500);
    await shot('reloaded');
    if (kept.language !== result.languageSet) throw new Error('the language was ' + result.languageSet + ' before the reload and ' + kept.language + ' after');
    result.passed = true;
    step('passed');
  } catch (e) {
    result.passed = false;
    result.error = String(e.message || e);
    result.logTail = logs.slice(-30);
    await shot('failure').catch(() => {});
    console.log(`[${screen.name}] FAILED at "${result.step}": ${result.error}`);
  } finally {
    await context.close();
  }
}

const { server, url } = await startServer();
const flags = ['--headless=new', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'];
if (process.getuid?.() === 0) flags.push('--no-sandbox');
const userDataDir = fs.mkdtempSync('/tmp/tf-web-test-');
const browser = await puppeteer.launch({ executablePath: chromium, args: flags, userDataDir, protocolTimeout: 600000 });
const results = [];
try {
  for (const screen of screens) {
    const r = { screen: screen.name, css: `${screen.width}x${screen.height}@${screen.dpr}` };
    results.push(r);
    await runScreen(browser, url, screen, r);
  }
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(userDataDir, { recursive: true, force: true });
}
console.log(JSON.stringify(results, null, 1));
if (args.out) fs.writeFileSync(args.out, JSON.stringify(results, null, 1) + '\n');
const failed = results.filter((r) => !r.passed).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
