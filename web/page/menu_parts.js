// The menu's View and Options parts, as the desktop program's submenus of
// those names. Every choice is the core's to make and store (the view
// settings' LCD looks, app/view_settings.h; the pause and the options,
// app/Unit1.h); each part gives the menu its commands and the state its
// items show when it opens.

// A row of choices, one per level, in the group `group`: items named
// `prefix` and the level, as the desktop names them, with the core's
// captions.
function choices(group, prefix, levels, captions) {
  levels.forEach((level, i) => {
    const item = document.createElement('button');
    item.type = 'button';
    item.setAttribute('role', 'menuitemradio');
    item.id = `${prefix}${level}`;
    item.textContent = captions[i];
    group.append(item);
  });
}

// The LCD's looks: "Unlit segments", "Segment shadow" and "LCD response".
// Each choice is shown at once by `screen`.
export function viewPart(core, screen) {
  choices(document.getElementById('View_UnlitSegments'), 'View_Unlit', core.unlitSegmentLevels,
    core.unlitSegmentCaptions);
  choices(document.getElementById('View_LcdResponse'), 'View_Response', core.lcdResponseLevels,
    core.lcdResponseCaptions);
  const choose = (set) => () => {
    set();
    screen.setLook(core.look());
  };
  const commands = { View_LcdShadow: choose(() => core.setLcdShadow(!core.look().shadow)) };
  for (const level of core.unlitSegmentLevels) commands[`View_Unlit${level}`] = choose(() => core.setUnlitSegments(level));
  for (const level of core.lcdResponseLevels) commands[`View_Response${level}`] = choose(() => core.setLcdResponse(level));
  const states = () => {
    const look = core.look();
    const shown = { View_LcdShadow: { checked: look.shadow } };
    for (const level of core.unlitSegmentLevels) shown[`View_Unlit${level}`] = { checked: look.unlit === level };
    for (const level of core.lcdResponseLevels) shown[`View_Response${level}`] = { checked: look.response === level };
    return shown;
  };
  return { commands, states };
}

// "Pause" (available during a game only), "Sound" (mute; unavailable when
// the sound mode plays none), "Pause when the page is hidden", and the
// rows "Volume" and "Speaker" (the core has each choice heard at once).
export function optionsPart(core, driver) {
  choices(document.getElementById('PM_OptVolume'), 'PM_OptVolume', core.volumeLevels, core.volumeCaptions);
  const speakers = core.speakerCaptions.map((_, speaker) => speaker);
  choices(document.getElementById('PM_OptSpeaker'), 'PM_OptSpeaker', speakers, core.speakerCaptions);
  const commands = {
    PM_OptPause: () => driver.run(core.togglePause),
    PM_OptSound: () => core.setMuted(!core.muted()),
    PM_OptPauseInactive: () => core.setPauseInactive(!core.pauseInactive()),
  };
  for (const level of core.volumeLevels) commands[`PM_OptVolume${level}`] = () => core.setVolume(level);
  for (const speaker of speakers) commands[`PM_OptSpeaker${speaker}`] = () => core.setSpeaker(speaker);
  const states = () => {
    const shown = {
      PM_OptPause: { checked: core.paused(), disabled: !core.canPause() },
      PM_OptSound: { checked: core.canMute() && !core.muted(), disabled: !core.canMute() },
      PM_OptPauseInactive: { checked: core.pauseInactive() },
    };
    for (const level of core.volumeLevels) shown[`PM_OptVolume${level}`] = { checked: core.volume() === level };
    for (const speaker of speakers) shown[`PM_OptSpeaker${speaker}`] = { checked: core.speaker() === speaker };
    return shown;
  };
  return { commands, states };
}
