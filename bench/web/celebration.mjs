// The celebration screen's shower in the web app, in headless Chromium as the confetti peers
// are measured (480 x 800 at device scale 2, SwiftShader's WebGL): the game is played there by
// touch to the celebration screen, and the JavaScript and WebAssembly time of each animation
// frame (all requestAnimationFrame callback time: the game's whole step, drawing included) is
// taken over the second half of the shower, where it is fullest: the screen's shower lasts
// 150 logical frames (5 s) and then fades, so it never reaches the peers' steady state after
// their 12.9 s of warm-up. The peers' medians, when given (PIXI_JS_MS, CC_JS_MS), are printed
// beside it with the ratio; bench/web/run-celebration runs the peers and this in one go.
// Usage: node celebration.mjs SITE_DIR DESKTOP_PROGRAM
import path from "node:path";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";

const here = path.dirname(new URL(import.meta.url).pathname);
const tests = path.resolve(here, "../../tests/web");
const { chromium } = createRequire(`${tests}/`)("playwright-core");
const { serve } = await import(`${tests}/static-server.mjs`);
const { playByTouch } = await import(`${tests}/touch-play.mjs`);

const [siteDir, desktopProgram] = process.argv.slice(2).map((argument) => path.resolve(argument));
const SEED = "1";
// Logical frames after the play, which ends 60 frames after Next: the shower starts 15 frames
// into the screen and lasts 150.
const MEASURED = { from: 15 + 75 - 60, to: 15 + 150 - 60 - 5 };
const VIEW = { viewport: { width: 480, height: 800 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const server = await serve(siteDir);
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--enable-unsafe-swiftshader"] });
const page = await (await browser.newContext(VIEW)).newPage();
// Each animation frame callback's time, as the peers take it.
await page.addInitScript(() => {
  const nativeRaf = window.requestAnimationFrame.bind(window);
  window.kvWork = [];
  window.kvGaps = [];
  window.kvMeasuring = false;
  let last = null;
  window.requestAnimationFrame = (callback) => nativeRaf((ts) => {
    const t0 = performance.now();
    try { callback(ts); } finally {
      if (window.kvMeasuring) {
        window.kvWork.push(performance.now() - t0);
        if (last !== null) window.kvGaps.push(ts - last);
      }
      last = ts;
    }
  });
});
await page.goto(`http://127.0.0.1:${server.address().port}/?seed=${SEED}`);
await page.waitForFunction(() => window.kivaroFirstFrameMs !== undefined, null, { timeout: 60000 });
const script = await readFile(path.join(tests, "scenarios/play-to-photo.txt"), "utf8");
await playByTouch(page, VIEW.viewport, desktopProgram, script.slice(0, script.indexOf("step settings")), SEED);
const reached = await page.evaluate(() => window.kivaroFrame);
const framesPass = (until) => page.waitForFunction((frame) => window.kivaroFrame >= frame, until, { timeout: 60000, polling: 5 });
await framesPass(reached + MEASURED.from);
await page.evaluate(() => { window.kvMeasuring = true; });
await framesPass(reached + MEASURED.to);
await page.evaluate(() => { window.kvMeasuring = false; });
const [work, gaps] = await page.evaluate(() => [window.kvWork, window.kvGaps]);
// SHOT=FILE keeps a picture of the shower as it was measured.
if (process.env.SHOT) await page.screenshot({ path: process.env.SHOT });
await browser.close();
server.close();

const pct = (xs, p) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(p * s.length))]; };
const f = (x) => x.toFixed(2).padStart(6);
console.log(`kivaro (web)     JS+wasm med ${f(pct(work, 0.5))}  p95 ${f(pct(work, 0.95))}  rAF med ${f(pct(gaps, 0.5))}  (${work.length} frames, ms)`);
const pixi = Number(process.env.PIXI_JS_MS);
const cc = Number(process.env.CC_JS_MS);
if (pixi > 0) console.log(`pixi             JS med      ${f(pixi)}`);
if (cc > 0) console.log(`canvas-confetti  JS med      ${f(cc)}`);
if (pixi > 0) console.log(`kivaro / pixi    ${(pct(work, 0.5) / pixi).toFixed(2)} (goal: at most 0.5)`);
if (cc > 0) console.log(`kivaro / canvas-confetti ${(pct(work, 0.5) / cc).toFixed(2)}`);
