// The celebration screen's shower in the web app, in headless Chromium as the confetti peers
// are measured (480 x 800 at device scale 2, SwiftShader's WebGL): the page's bench scenes
// (?bench=NAME, the program's --bench) open the screen at once and hold its shower at its
// steady state of about 900 live pieces, as the peers hold theirs. After the peers' warm-up
// (2 x the longest fall of 800 / 135 s, + 1 s) FRAMES animation frames are measured as the
// peers measure theirs: each frame's JavaScript and WebAssembly time is all its
// requestAnimationFrame callback time (the game's whole step, drawing included), with the
// live pieces after it. Two scenes: the whole celebration screen, and its shower alone, the rest
// of the screen hidden, as the peers draw only their confetti. Then one more short run counts
// the WebGL calls of a frame of each scene, by name.
//
// The peers' own figures, when given (PEERS_TABLE: the table their measure prints), are
// printed beside the game's with the ratios; bench/web/run-celebration runs the peers and this
// in one go. Given an earlier build of the site too, it is measured in the same run, scene by
// scene after the new one, as "earlier".
// Usage: node celebration.mjs SITE_DIR [EARLIER_SITE_DIR]   (FRAMES: 600 unless set)
import path from "node:path";
import { createRequire } from "node:module";

const here = path.dirname(new URL(import.meta.url).pathname);
const tests = path.resolve(here, "../../tests/web");
const { chromium } = createRequire(`${tests}/`)("playwright-core");
const { serve } = await import(`${tests}/static-server.mjs`);

const [siteDir, earlierDir] = process.argv.slice(2, 4).map((dir) => path.resolve(dir));
const FRAMES = Number(process.env.FRAMES || 600);
const COUNTED_FRAMES = 30;
// The peers' warm-up, in the game's logical frames (30 a second), from the shower's start 15
// frames into the screen.
const WARM_FRAMES = Math.ceil((2 * 800 / 135 + 1) * 30);
const SHOWER_START = 16;
const VIEW = { viewport: { width: 480, height: 800 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Each animation frame callback's time, as the peers take it, and the live pieces after it.
function timeFrames() {
  const nativeRaf = window.requestAnimationFrame.bind(window);
  window.kvWork = [];
  window.kvGaps = [];
  window.kvLive = [];
  window.kvFramesLeft = 0;
  let last = null;
  window.requestAnimationFrame = (callback) => nativeRaf((ts) => {
    const t0 = performance.now();
    try { callback(ts); } finally {
      if (window.kvFramesLeft > 0) {
        window.kvFramesLeft--;
        window.kvWork.push(performance.now() - t0);
        window.kvLive.push(window.kivaroBenchLoad);
        if (last !== null) window.kvGaps.push(ts - last);
      }
      last = ts;
    }
  });
}

// Counts every WebGL call while kvCounting is set, by name.
function countGLCalls() {
  window.kvCalls = {};
  window.kvCounting = false;
  const proto = WebGLRenderingContext.prototype;
  for (const name of Object.getOwnPropertyNames(proto)) {
    const descriptor = Object.getOwnPropertyDescriptor(proto, name);
    if (typeof descriptor.value !== "function" || name === "constructor") continue;
    const call = descriptor.value;
    proto[name] = function (...args) {
      if (window.kvCounting) window.kvCalls[name] = (window.kvCalls[name] || 0) + 1;
      return call.apply(this, args);
    };
  }
}

const pct = (xs, p) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(p * s.length))]; };

async function openScene(browser, base, scene, initScript) {
  const page = await (await browser.newContext(VIEW)).newPage();
  page.on("pageerror", (error) => console.log(`  page error: ${error.message}`));
  await page.addInitScript(initScript);
  await page.goto(`${base}/?bench=${scene}&seed=1`);
  await page.waitForFunction((frames) => window.kivaroFrame >= frames, SHOWER_START + WARM_FRAMES, { timeout: 120000, polling: 100 });
  return page;
}

async function measure(browser, base, scene, who) {
  const page = await openScene(browser, base, scene, timeFrames);
  await page.evaluate((frames) => { window.kvFramesLeft = frames; }, FRAMES);
  await page.waitForFunction(() => window.kvFramesLeft === 0, null, { timeout: 120000, polling: 100 });
  const [work, gaps, live] = await page.evaluate(() => [window.kvWork, window.kvGaps, window.kvLive]);
  if (process.env.SHOT) await page.screenshot({ path: process.env.SHOT.replace(/\.png$/, `-${scene}.png`) });
  await page.context().close();
  return {
    who: `${who} ${scene}`, live: `${Math.min(...live)}/${Math.round(live.reduce((a, b) => a + b) / live.length)}/${Math.max(...live)}`,
    jsMedian: pct(work, 0.5), jsP95: pct(work, 0.95), rafMedian: pct(gaps, 0.5),
    jsMean: work.reduce((a, b) => a + b) / work.length,
  };
}

async function countCalls(browser, base, scene, who) {
  const page = await openScene(browser, base, scene, countGLCalls);
  const from = await page.evaluate(() => { window.kvCounting = true; return window.kivaroFrame; });
  // Logical frames run at 30 a second and animation frames at 60: the count is per animation frame.
  const rafs = await page.evaluate((frames) => new Promise((resolve) => {
    let n = 0;
    const tick = () => (++n === frames ? resolve(n) : requestAnimationFrame(tick));
    requestAnimationFrame(tick);
  }), COUNTED_FRAMES);
  const calls = await page.evaluate(() => { window.kvCounting = false; return window.kvCalls; });
  const logical = (await page.evaluate(() => window.kivaroFrame)) - from;
  await page.context().close();
  const total = Object.values(calls).reduce((a, b) => a + b, 0);
  const byName = Object.entries(calls).sort((a, b) => b[1] - a[1])
    .map(([name, n]) => `${name} ${(n / rafs).toFixed(1)}`).join(", ");
  console.log(`${who} ${scene}: ${(total / rafs).toFixed(1)} WebGL calls per animation frame ` +
              `(${rafs} frames, ${logical} logical): ${byName}`);
}

const sites = [{ who: "kivaro", dir: siteDir }, ...(earlierDir ? [{ who: "earlier", dir: earlierDir }] : [])];
for (const site of sites) {
  site.server = await serve(site.dir);
  site.base = `http://127.0.0.1:${site.server.address().port}`;
}
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--enable-unsafe-swiftshader"] });
const rows = [];
for (const scene of ["celebration", "shower"])
  for (const site of sites) rows.push(await measure(browser, site.base, scene, site.who));
for (const scene of ["celebration", "shower"])
  for (const site of sites) await countCalls(browser, site.base, scene, site.who);
await browser.close();
for (const site of sites) site.server.close();

// The peers' rows of their table: name, live at warm-up, live min/mean/max, JS median, p95, rAF.
const peers = (process.env.PEERS_TABLE || "").split("\n")
  .map((line) => line.trim().split(/\s+/))
  .filter((cells) => (cells[0] === "pixi" || cells[0] === "canvas-confetti") && cells.length > 5)
  .map((cells) => ({ who: cells[0], live: cells[2], jsMedian: Number(cells[3]), jsP95: Number(cells[4]), rafMedian: Number(cells[5]) }));
const f = (x) => x.toFixed(2).padStart(7);
console.log(`${FRAMES} frames each after ${WARM_FRAMES / 30} s of shower; JS(+wasm) time per animation frame, ms`);
console.log("who                live min/mean/max   JS med   JS p95  rAF med");
for (const r of [...peers, ...rows])
  console.log(`${r.who.padEnd(18)} ${r.live.padEnd(18)} ${f(r.jsMedian)}  ${f(r.jsP95)}  ${f(r.rafMedian)}`);
// The browser gives times in steps of 0.1 ms: the mean of the game's frames tells finer.
console.log(`JS mean: ${rows.map((r) => `${r.who} ${r.jsMean.toFixed(3)}`).join(", ")}`);
for (const peer of peers)
  for (const row of rows.filter((r) => r.who.startsWith("kivaro")))
    console.log(`${row.who} / ${peer.who}: ${(row.jsMedian / peer.jsMedian).toFixed(2)}${peer.who === "pixi" ? " (goal: at most 0.5)" : ""}`);
for (const row of rows.filter((r) => r.who.startsWith("earlier"))) {
  const now = rows.find((r) => r.who === row.who.replace("earlier", "kivaro"));
  console.log(`${now.who} / ${row.who}: ${(now.jsMedian / row.jsMedian).toFixed(2)}`);
}
