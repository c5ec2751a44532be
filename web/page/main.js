// The browser edition's start: the core, the art, the screen, the inputs and
// the windows, in the order the desktop program makes them.
//
//  1. The core is created with the page's store as localStorage holds it;
//     its start-up (the main window's creation) lights every segment.
//  2. The face shows, and the start window over it asks for the sound mode.
//  3. PLAY starts the sound as chosen (its click is the gesture a page needs
//     to make sound), or reports a missing sound folder and ends; shows the
//     first-run notice once; then the face takes the input.
import { Art, loadDrawings } from './art.js';
import { attachAwake } from './awake.js';
import { loadCore } from './core.js';
import {
  closeSplash, dialogOpen, documentReader, keysDialog, showAbout, showMessage, showSplash,
} from './dialogs.js';
import { Driver } from './driver.js';
import { attachFullScreen } from './full_screen.js';
import { attachGamepads } from './gamepad.js';
import { attachHaptics } from './haptics.js';
import { attachKeyboard } from './keyboard.js';
import { attachMenu } from './menu.js';
import { optionsPart, viewPart } from './menu_parts.js';
import './offline.js';
import { attachPointer } from './pointer.js';
import { Screen } from './screen.js';
import { Sound } from './sound.js';
import { storedValues, watchOtherTabs, writeStored } from './store.js';

let screen = null;
let sound = null;
let menu = null;
const awake = attachAwake();
const page = {
  controlChanged: (control, visible, pictureOf) => screen?.controlChanged(control, visible, pictureOf),
  samplePresent: (sample) => sound.samplePresent(sample),
  playSample: (sample) => sound.playSample(sample),
  silence: () => sound.silence(),
  gainChanged: (gain) => sound.setGain(gain),
  shapingChanged: (shaped) => sound.setShaped(shaped),
  storeWritten: writeStored,
  popup: (x, y) => {
    const at = screen.clientPoint(x, y);
    menu.open(at.x, at.y);
  },
  pauseChanged: (paused) => {
    screen.pauseChanged(paused);
    awake.pauseChanged(paused);
  },
  // Before the screen exists there is nothing to paint: it paints all of
  // the face at once.
  repaintWanted: () => screen?.repaintWanted(),
};

const drawings = loadDrawings();
const core = await loadCore(page);
sound = new Sound(core.sampleFiles, core.shapeSample);
for (const [name, text] of storedValues()) core.putStored(name, text);
watchOtherTabs(core.putStored);
core.startUp();
const driver = new Driver(core);
const haptics = attachHaptics(core);

const canvas = document.getElementById('face');
screen = new Screen(canvas, core, new Art(core, await drawings));

let playing = false;  // the face takes input once PLAY is through
const active = () => playing && !dialogOpen();
attachKeyboard(driver, core, active);
attachPointer(canvas, document.getElementById('touch-targets'), screen, driver, core, active, haptics.movePressed);
attachGamepads(driver, core, active);
// The page shown or hidden is the desktop's window activated or not.
document.addEventListener('visibilitychange', () => driver.run(() => core.windowActive(!document.hidden)));

const openDocument = documentReader(['readme.txt', 'whatsnew.txt'], core.texts.cannotOpen);
const openKeys = keysDialog(core);
const view = viewPart(core, screen);
const options = optionsPart(core, driver);
const fullScreen = attachFullScreen(showMessage);
// The menu's items, by their names in the desktop program's menu.
menu = attachMenu({
  PM_1About: showAbout,
  PM_3Readme: () => openDocument('readme.txt'),
  PM_4Whatsnew: () => openDocument('whatsnew.txt'),
  PM_10Hiscore: () => {
    core.resetHiscores();
    sound.beep();
  },
  PM_12Keys: openKeys,
  ...view.commands,
  ...fullScreen.commands,
  ...options.commands,
  ...haptics.commands,
}, () => ({ ...view.states(), ...fullScreen.states(), ...options.states(), ...haptics.states() }));

async function play(caption) {
  if (core.soundModes.find((mode) => mode.caption === caption)?.plays) await sound.start();
  if (!core.chooseSoundMode(caption)) {
    await showMessage('Error', core.texts.soundMissing);
    core.forgetSoundMode();
    driver.stop();
    closeSplash();
    canvas.hidden = true;
    document.getElementById('ended').hidden = false;
    return;
  }
  closeSplash();
  if (core.takeFirstRun()) {
    sound.beep();
    await showMessage(core.applicationTitle, core.texts.firstRun);
  }
  playing = true;
  awake.inPlay();
}

showSplash(core.soundModes.map((mode) => mode.caption), core.storedSoundMode(), play);
