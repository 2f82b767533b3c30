#pragma once

// Registers the reflected types of the message system, so that content can name them; more calls do nothing.
void RegisterUiTypes();
