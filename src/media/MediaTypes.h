#pragma once

// Registers the reflected types of the movie playback, so that content can name them; more calls do nothing.
void RegisterMediaTypes();
