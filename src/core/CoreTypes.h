#pragma once

// Registers the reflected types of the application core and of the services it carries, so that
// content can name them; more calls do nothing.
void RegisterCoreTypes();
