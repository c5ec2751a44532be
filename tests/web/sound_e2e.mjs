// The page's volume and speaker end to end in headless Chromium: what the
// page's Web Audio graph plays of the first cue of a Game B, rendered
// offline, against the same sample decoded here. At the defaults it is the
// sample itself; a stored Volume of 25 plays it 19.87 dB down (13/128, as
// the desktop: docs/sound.md); a stored Speaker of 1 plays it through the
// handheld's speaker (the core's model: the fundamental cut, the resonance
// kept, nothing louder); Volume and Speaker chosen in the menu are stored
// and heard at once, the two together.
//   node sound_e2e.mjs SITE_FOLDER
// The test puts its own stand-ins in before the page's scripts run
// (instrument below): the page's AudioContext is an OfflineAudioContext,
// which the test renders once the first cue has started; every later cue
// and every stop is left out, so that the rendering holds that one cue from
// its first sample. The page has no such controls.
import assert from 'node:assert/strict';

import { launch, skipUnlessBuilt } from './browser.mjs';
import { step } from './page_tools.mjs';
import { serve } from './serve.mjs';

const site = process.argv[2];
skipUnlessBuilt(site);

const RATE = 48000;  // the rendering's rate, as a computer's sound card
const GAME_B = [554, 90, 31, 18];  // Puls_GameB (display/catalogue.cpp)
const LANES = ['NW.WAV', 'NE.WAV', 'SW.WAV', 'SE.WAV'];
const PITCHES = [1047, 1568, 784, 1319];  // the lanes' tones (tools/assetgen/sound_set.cpp)

// Runs in the page before its scripts: the store holds `stored` alone (and
// the first-run mark), and the audio goes to an offline context.
function instrument(stored, rate) {
  localStorage.clear();
  for (const [name, text] of Object.entries({ FirstRun: '1', ...stored })) {
    localStorage.setItem(`Tarvelle/Vorn/${name}`, text);
  }
  window.AudioContext = class extends OfflineAudioContext {
    constructor() {
      super({ numberOfChannels: 2, length: rate, sampleRate: rate });
      window.vornTestAudio = this;
    }
  };
  const start = AudioBufferSourceNode.prototype.start;
  window.vornTestCues = 0;
  AudioBufferSourceNode.prototype.start = function (...args) {
    if (++window.vornTestCues === 1) start.apply(this, args);
  };
  AudioBufferSourceNode.prototype.stop = () => {};
}

// Runs in the page: the rendered first cue against each lane's sample as
// decoded here at the same rate. The lane is the one whose tone is loudest
// in the cue; for it, the level of the cue against the sample (energy over
// the sample's length) and the gain at each of its odd harmonics below
// 10 kHz (a Hann-windowed DFT at that frequency), in dB.
async function measure(lanes, pitches, rate) {
  const rendered = (await window.vornTestAudio.startRendering()).getChannelData(0);
  const levelAt = (samples, hz) => {
    let re = 0;
    let im = 0;
    let weights = 0;
    for (let i = 0; i < samples.length; i++) {
      const w = 0.5 - 0.5 * Math.cos((2 * Math.PI * i) / (samples.length - 1));
      re += w * samples[i] * Math.cos((2 * Math.PI * hz * i) / rate);
      im -= w * samples[i] * Math.sin((2 * Math.PI * hz * i) / rate);
      weights += w;
    }
    return 20 * Math.log10(Math.max((2 * Math.hypot(re, im)) / weights, 1e-12));
  };
  const decoded = await Promise.all(lanes.map(async (file) => {
    const bytes = await (await fetch(`SOUND/${file}`)).arrayBuffer();
    return (await new OfflineAudioContext(1, rate, rate).decodeAudioData(bytes)).getChannelData(0);
  }));
  const cueOf = (i) => rendered.subarray(0, decoded[i].length);
  const lane = pitches.map((hz, i) => levelAt(cueOf(i), hz)).reduce((best, db, i, all) => (db > all[best] ? i : best), 0);
  const sample = decoded[lane];
  const cue = cueOf(lane);
  const energy = (samples) => samples.reduce((sum, v) => sum + v * v, 0);
  const harmonics = {};
  for (let hz = pitches[lane]; hz < 10000; hz += 2 * pitches[lane]) harmonics[hz] = levelAt(cue, hz) - levelAt(sample, hz);
  return {
    lane,
    level: 10 * Math.log10(energy(cue) / energy(sample)),
    after: energy(rendered.subarray(sample.length + rate / 100)),  // 10 ms past the cue's end
    harmonics,
  };
}

const server = await serve(site);
const browser = await launch();
const errors = [];
try {
  // The first cue of a Game B on a page whose store holds `stored`; `choose`
  // acts on the page after PLAY, before the game.
  const firstCue = async (stored, choose = async () => {}) => {
    const page = await browser.newPage();
    page.on('pageerror', (error) => errors.push(error.message));
    await page.setViewport({ width: 654, height: 392, deviceScaleFactor: 1 });
    await page.evaluateOnNewDocument(instrument, stored, RATE);
    await page.goto(server.url);
    await page.waitForSelector('#SplashForm[open]');
    await page.select('#CB_Sound', 'Windows MM');
    await page.click('#Puls_Play');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    await choose(page);
    const [x, y] = await page.$eval('#face', (canvas, [left, top, width, height]) => {
      const box = canvas.getBoundingClientRect();
      return [box.left + (left + width / 2) * box.width / 654, box.top + (top + height / 2) * box.height / 392];
    }, GAME_B);
    await page.mouse.click(x, y);
    await page.waitForFunction(() => window.vornTestCues > 0, { timeout: 10000 });
    const measured = await page.evaluate(measure, LANES, PITCHES, RATE);
    const storedNow = await page.evaluate(() => ({
      Volume: localStorage.getItem('Tarvelle/Vorn/Volume'),
      Speaker: localStorage.getItem('Tarvelle/Vorn/Speaker'),
    }));
    await page.close();
    return { ...measured, stored: storedNow };
  };
  const near = (actual, expected, within, what) => assert.ok(Math.abs(actual - expected) <= within,
    `${what}: ${actual.toFixed(3)} dB, not ${expected} dB within ${within}`);

  let handheld = null;
  await step('at the defaults the cue is the sample as it is', async () => {
    const cue = await firstCue({});
    near(cue.level, 0, 0.01, 'the level');
    for (const [hz, db] of Object.entries(cue.harmonics)) near(db, 0, 0.01, `${hz} Hz`);
    assert.ok(cue.after < 1e-9, 'nothing after the cue');
  });

  await step('a stored Volume of 25 plays the cue at 13/128', async () => {
    const cue = await firstCue({ Volume: '25' });
    near(cue.level, -19.87, 0.02, 'the level');
  });

  await step('a stored Speaker of 1 plays it through the handheld speaker', async () => {
    handheld = await firstCue({ Speaker: '1' });
    const { harmonics } = handheld;
    const pitch = PITCHES[handheld.lane];
    console.log(`\n  ${LANES[handheld.lane]}: gain at each harmonic, dB: ${JSON.stringify(harmonics, (k, v) => (typeof v === 'number' ? Number(v.toFixed(2)) : v))}`);
    for (const [hz, db] of Object.entries(harmonics)) assert.ok(db < 0.1, `${hz} Hz comes out louder: ${db} dB`);
    assert.ok(harmonics[pitch] <= -10, `the fundamental is cut: ${harmonics[pitch]} dB`);
    const nearest = Object.keys(harmonics).map(Number)
      .reduce((best, hz) => (Math.abs(hz - 3200) < Math.abs(best - 3200) ? hz : best));
    assert.ok(harmonics[nearest] > harmonics[pitch] + 2,
      `the harmonic nearest the resonance (${nearest} Hz) is kept over the fundamental`);
  });

  await step('Volume and Speaker chosen in the menu are stored and heard together', async () => {
    const cue = await firstCue({}, async (page) => {
      for (const item of ['PM_OptVolume50', 'PM_OptSpeaker1']) {
        await page.click('#menu-button');
        await page.click(`#${item}`);
      }
      await page.click('#menu-button');
      const checked = await page.$$eval('#PM_Options [aria-checked="true"]', (items) => items.map((i) => i.id));
      if (process.env.VORN_MENU_SHOT) await page.screenshot({ path: process.env.VORN_MENU_SHOT });
      // Shut again by Esc (the open menu may cover its button).
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => document.getElementById('menu').hidden);
      assert.ok(checked.includes('PM_OptVolume50') && checked.includes('PM_OptSpeaker1'), checked.join(' '));
    });
    assert.deepEqual(cue.stored, { Volume: '50', Speaker: '1' });
    assert.equal(cue.lane, handheld.lane, 'the same first cue');
    for (const [hz, db] of Object.entries(cue.harmonics)) near(db - handheld.harmonics[hz], -10.10, 0.02, `${hz} Hz`);
  });

  assert.deepEqual(errors, [], 'no error in the page');
  console.log('1 passed, 0 failed');
} finally {
  await browser.close();
  server.close();
}
