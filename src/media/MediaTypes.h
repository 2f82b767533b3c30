#pragma once

// Registers the reflected types of the movie playback and the subtitles, so that content can name them;
// more calls do nothing.
void RegisterMediaTypes();
