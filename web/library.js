// JavaScript library functions that SDL's own browser code calls by name (audio resume on a
// gesture, callbacks into the program), which the linker cannot see it use: pulled in here.
mergeInto(LibraryManager.library, {
  realms_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  realms_sdl_needs: function () {},
});
