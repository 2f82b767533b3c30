#pragma once

// Registers the splash and launcher scenes' components so that content can name them, and makes the
// application core and the localization runtime reach the launcher's screens; more calls only put
// those hooks back.
void RegisterLauncherTypes();
