// The menu's Replays part (docs/replays.md): the kept games watched, a
// replay opened from a file or from a link (the page opened with
// "#replay=...", replay_link.js) and verified before it plays, the last game
// saved as a file or copied as a link, the speeds and "Stop watching" while
// a replay plays (the desktop's items and names, docs/replays.md).
// What a replay is, whether it verifies and how it plays are the core's
// (core.js); the page reads the files and links, and shows what the core
// says: the verifier's lines in a note before the replay plays, a replay it
// cannot play in a message.
import { showMessage, showNote } from './dialogs.js';
import { choices } from './menu_parts.js';
import { holdsReplay, replayLink, replayOfLink } from './replay_link.js';

const VERDICT_SECONDS = 4;

export function replaysPart(core, driver) {
  choices(document.getElementById('PM_ReplaySpeed'), 'PM_ReplaySpeed', core.replaySpeeds, core.replaySpeedCaptions);

  // Plays a replay (`start` answers '' when it plays, else why it cannot).
  const watch = (start) => {
    let why = '';
    driver.run(() => { why = start(); });
    if (why) showMessage(core.applicationTitle, why);
  };
  // The message of a replay that cannot be watched, as the core words it.
  const cannot = (why) => showMessage(core.applicationTitle, core.texts.cannotWatch(why));
  // A replay from `from` (a file, a link): verified, the verdict shown for a
  // few seconds (a click on it goes on at once), then played; one that is
  // none said in a message.
  const open = async (bytes, from) => {
    const { status, report } = core.verifyReplay(bytes);
    if (status === 'unreadable') {
      await cannot(`${from}: ${report}`);
      return;
    }
    await showNote(report, VERDICT_SECONDS);
    watch(() => core.watchReplay(bytes));
  };
  const openLink = async (fragment) => {
    let bytes;
    try {
      bytes = await replayOfLink(fragment, core.replayMost);
    } catch (error) {
      await cannot(error.message);
      return;
    }
    await open(bytes, "the link's replay");
  };

  const file = document.getElementById('replay-file');
  file.addEventListener('change', async () => {
    const chosen = file.files[0];
    file.value = '';  // the same file chosen again is a change again
    if (!chosen) return;
    let bytes;
    try {
      bytes = new Uint8Array(await chosen.slice(0, core.replayMost).arrayBuffer());
    } catch {
      await cannot(`${chosen.name} cannot be read`);
      return;
    }
    await open(bytes, chosen.name);
  });

  const last = () => core.keptReplay(core.kept.last);
  // The last game as a file, as the browser downloads one.
  const save = () => {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([last()], { type: 'text/plain' }));
    link.download = core.keptReplayFileName(core.kept.last);
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  };
  // A link to the last game on the clipboard, or shown to copy by hand
  // where the browser keeps the clipboard shut.
  const copyLink = async () => {
    const link = await replayLink(last());
    try {
      await navigator.clipboard.writeText(link);
      showNote('A link to the last game is copied: whoever opens it watches the game.');
    } catch {
      await showMessage('A link to the last game', link);
    }
  };

  const commands = {
    PM_ReplayBestA: () => watch(() => core.watchKeptReplay(core.kept.bestA)),
    PM_ReplayBestB: () => watch(() => core.watchKeptReplay(core.kept.bestB)),
    PM_ReplayLast: () => watch(() => core.watchKeptReplay(core.kept.last)),
    PM_ReplayOpen: () => file.click(),
    PM_ReplaySave: save,
    PM_ReplayLink: copyLink,
    PM_ReplayStop: () => driver.run(core.stopWatching),
  };
  for (const speed of core.replaySpeeds) {
    commands[`PM_ReplaySpeed${speed}`] = () => driver.run(() => core.setReplaySpeed(speed));
  }
  const states = () => {
    const none = (kept) => !core.hasKeptReplay(kept);
    const noLast = none(core.kept.last);
    const watching = core.watching();
    const shown = {
      PM_ReplayBestA: { disabled: none(core.kept.bestA) },
      PM_ReplayBestB: { disabled: none(core.kept.bestB) },
      PM_ReplayLast: { disabled: noLast },
      PM_ReplaySave: { disabled: noLast },
      PM_ReplayLink: { disabled: noLast },
      PM_ReplayStop: { disabled: !watching },
    };
    for (const speed of core.replaySpeeds) {
      shown[`PM_ReplaySpeed${speed}`] = { checked: watching && core.replaySpeed() === speed, disabled: !watching };
    }
    return shown;
  };

  // The page opened with a replay's link, or given one later (a link
  // pasted into this tab): the fragment is taken off the address, so that a
  // reload starts the page as ever.
  const takeLink = () => {
    const fragment = window.location.hash;
    if (!holdsReplay(fragment)) return;
    window.history.replaceState(null, '', window.location.pathname + window.location.search);
    openLink(fragment);
  };
  // From PLAY on (its click lets the replay's sounds play).
  const startLinks = () => {
    takeLink();
    window.addEventListener('hashchange', takeLink);
  };
  return { commands, states, startLinks };
}
