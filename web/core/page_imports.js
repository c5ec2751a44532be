// The functions the core imports from the page (page_imports.cpp): each hands
// what the core tells to the `page` object given to the module at its
// creation (web/page/core.js), as plain JavaScript values.
mergeInto(LibraryManager.library, {
  vorn_page_control_changed: function (control, visible, pictureOf) {
    Module.page.controlChanged(control, visible !== 0, pictureOf);
  },
  vorn_page_sample_present: function (sample) {
    return Module.page.samplePresent(sample) ? 1 : 0;
  },
  vorn_page_play_sample: function (sample) {
    Module.page.playSample(sample);
  },
  vorn_page_silence: function () {
    Module.page.silence();
  },
  vorn_page_gain_changed: function (gain) {
    Module.page.gainChanged(gain);
  },
  vorn_page_shaping_changed: function (shaped) {
    Module.page.shapingChanged(shaped !== 0);
  },
  vorn_page_store_written: function (name, text, replaced) {
    Module.page.storeWritten(UTF8ToString(name), UTF8ToString(text), UTF8ToString(replaced));
  },
  vorn_page_popup: function (x, y) {
    Module.page.popup(x, y);
  },
  vorn_page_pause_changed: function (paused) {
    Module.page.pauseChanged(paused !== 0);
  },
  vorn_page_repaint_wanted: function () {
    Module.page.repaintWanted();
  },
});
