// Forced ahead of every file that tolvane_layout_sources() compiles once for both programs
// (cmake/layout_split.cmake). Such an object must come out the same for either screen layout, so
// here the layout's name is poisoned: any later mention of it, in the file or in any header the
// file reaches by whatever path (#if, #ifdef, #ifndef, defined(), a macro, code), stops the build.
#pragma GCC poison TOLVANE_SCREEN
