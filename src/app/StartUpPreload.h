// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Work that the first sight of the main window needs and that need not be done on the main
// thread. main() runs each on a thread of its own while the main thread connects to the
// display and builds the window, so that on a machine with more than one core the window
// appears sooner. Where the main thread needs the same before a thread has finished, it waits
// for it or does the work itself; nothing is used half done.

// Reads the font configuration and the list of installed fonts, which Qt reads before it
// lays out its first text. Needs no application object.
void preloadFontConfiguration();

// Loads Qt's image format plug-ins, which Qt loads all at once the first time it reads an
// image by name (the style does, for the frames and buttons it draws from pictures). Needs
// the application object.
void preloadImageFormats();
