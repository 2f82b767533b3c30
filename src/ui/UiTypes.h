#pragma once

// Registers the reflected types of the message system and the presentation components of every episode, so
// that content can name them; more calls do nothing.
void RegisterUiTypes();
